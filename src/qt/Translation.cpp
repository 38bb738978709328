#include "qt/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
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

// The sentences the program builds around names, numbers and reasons, each %1, %2 … standing
// for any text. A sentence the program changes no longer matches and shows as it is.
constexpr const char* kSentences[] = {
    QT_TRANSLATE_NOOP("Message", "Vorlix could not open \u201C%1\u201D."),
    QT_TRANSLATE_NOOP("Message", "\u201C%1\u201D is not a Vorlix figure file."),
    QT_TRANSLATE_NOOP("Message", "The figures could not be saved as \u201C%1\u201D."),
    QT_TRANSLATE_NOOP("Message",
                      "Only the first %1 figures of \"%2\" are shown. The file holds %3 figures, "
                      "and a set holds at most %1."),
    QT_TRANSLATE_NOOP("Message",
                      "Save over \"%1\" and lose all but its first %2 figures? The file holds %3 "
                      "figures and only the first %2 are open. Save As keeps the file whole."),
    QT_TRANSLATE_NOOP(
        "Message",
        "Vorlix cannot keep your set for Reopen Last Set; reopening it may bring back "
        "an older set."),
    QT_TRANSLATE_NOOP("Message",
                      "The set reopened may be old: Vorlix cannot keep your set for Reopen Last "
                      "Set."),
    QT_TRANSLATE_NOOP("Message", "Cannot record to \u201C%1\u201D: %2."),
    QT_TRANSLATE_NOOP("Message", "there was not enough memory"),
    QT_TRANSLATE_NOOP("Message", "the window shows no drawing to record"),
    QT_TRANSLATE_NOOP("Message",
                      "Recording is not available: its encoding module or the FFmpeg libraries it "
                      "needs are not installed."),
    QT_TRANSLATE_NOOP("Message",
                      "Recording is not available: the installed FFmpeg can write none of the "
                      "formats."),
};

// The sentence as a pattern: its words literally, each %n any text (a repeated one the same).
QRegularExpression SentencePattern(const QString& sentence) {
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    QString pattern = QStringLiteral("^");
    QMap<QString, int> groups;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : marker.globalMatch(sentence)) {
        pattern += QRegularExpression::escape(sentence.mid(from, m.capturedStart() - from));
        const QString number = m.captured(1);
        if (groups.contains(number)) {
            pattern += QStringLiteral("\\g{%1}").arg(groups[number]);
        } else {
            groups.insert(number, static_cast<int>(groups.size()) + 1);
            pattern += QStringLiteral("(?<p%1>.*?)").arg(number);
        }
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(sentence.mid(from)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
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

QString MessageText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    for (const char* sentence : kSentences) {
        const QRegularExpressionMatch m = SentencePattern(QString::fromUtf8(sentence)).match(text);
        if (!m.hasMatch()) continue;
        // In one pass, so that a part holding "%2" stays as it is. The parts may be sentences of
        // their own, as the reason inside "Cannot record to …".
        const QString translated = QCoreApplication::translate("Message", sentence);
        static const QRegularExpression marker(QStringLiteral("%(\\d)"));
        QString filled;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& p : marker.globalMatch(translated)) {
            filled += translated.mid(from, p.capturedStart() - from);
            filled += MessageText(m.captured(QStringLiteral("p") + p.captured(1)).toStdString());
            from = p.capturedEnd();
        }
        return filled + translated.mid(from);
    }
    return text;
}

QString ProgramText(const char* context, const std::string& english) {
    return QCoreApplication::translate(context, english.c_str());
}

}  // namespace qt
