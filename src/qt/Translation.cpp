#include "qt/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace qt {

namespace {

// A number as the report prints it ("%f", digits as they are), with the user's decimal sign.
QString ReportNumber(QString english) {
    return english.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString ReportLine(const QString& line) {
    static const QRegularExpression step(
        QStringLiteral("^Step (-?\\d+):(-?\\d+),(-?\\d+)-off by:(.*)$"));
    static const QRegularExpression total(QStringLiteral("^Your overall off-by's:(.*)\\.\\.\\.$"));
    if (const QRegularExpressionMatch m = step.match(line); m.hasMatch())
        return QCoreApplication::translate("Report", "Step %1:%2,%3-off by:%4")
            .arg(m.captured(1), m.captured(2), m.captured(3), ReportNumber(m.captured(4)));
    if (const QRegularExpressionMatch m = total.match(line); m.hasMatch())
        return QCoreApplication::translate("Report", "Your overall off-by's:%1...")
            .arg(ReportNumber(m.captured(1)));
    return line;
}

// The first of the user's languages with a file wins; English has one of its own (its plural
// forms), so that a user who puts English before German reads English.
std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) return nullptr;
    return translator;
}

}  // namespace

// English, the texts' own language, is the last resort: it holds their plural forms.
std::unique_ptr<QTranslator> LoadProgramTranslation() {
    std::unique_ptr<QTranslator> translator =
        Load(QStringLiteral("vorlix"), QStringLiteral(":/i18n"));
    if (translator) return translator;
    translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/vorlix_en.qm"))) return nullptr;
    return translator;
}

void InstallTranslations(QCoreApplication& app) {
    std::unique_ptr<QTranslator> translators[] = {
        Load(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
        LoadProgramTranslation()};
    for (std::unique_ptr<QTranslator>& translator : translators) {
        if (!translator) continue;
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
}

QString GameReportText(const QString& english) {
    QStringList lines = english.split(QStringLiteral("\r\n"));
    for (QString& line : lines) line = ReportLine(line);
    return lines.join(QLatin1Char('\n'));
}

QString ProgramText(const char* context, const std::string& english) {
    return QCoreApplication::translate(context, english.c_str());
}

}  // namespace qt
