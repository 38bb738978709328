// pseudo_translation IN.ts OUT.ts: writes a translation of every source text of IN.ts into a
// made-up language that shows at a glance what a real one would meet: each text accented, about
// 40 % longer and in brackets, so that a text cut short or never translated stands out on the
// screen. Placeholders (%1, %n, %L1), mnemonics (&) and line breaks are kept as they are.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QChar Accented(QChar c) {
    static const QHash<QChar, QChar> kAccents = [] {
        const QString plain = QStringLiteral("aceinoustyzACEINOUSTYZ");
        const QString accented = QStringLiteral("àçéîñöûšţýžÀÇÉÎÑÖÛŠŢÝŽ");
        QHash<QChar, QChar> map;
        for (int i = 0; i < plain.size(); ++i) map.insert(plain[i], accented[i]);
        return map;
    }();
    return kAccents.value(c, c);
}

// Letters accented and vowels doubled up to 40 % more, then filled to that length.
QString Pseudo(const QString& source) {
    const qsizetype wanted = source.size() * 14 / 10;
    qsizetype extra = wanted - source.size();
    QString text;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // A mnemonic's letter and a placeholder stay as they are.
        if (c == '&' && i + 1 < source.size()) {
            text += c;
            text += source[++i];
            continue;
        }
        if (c == '%') {
            text += c;
            while (i + 1 < source.size() &&
                   (source[i + 1].isDigit() || source[i + 1] == 'n' || source[i + 1] == 'L'))
                text += source[++i];
            continue;
        }
        text += Accented(c);
        if (extra > 0 && QStringLiteral("aeiouAEIOU").contains(c)) {
            text += Accented(c);
            --extra;
        }
    }
    return QLatin1Char('[') + text + QString(extra, QChar(0x00B7)) + QLatin1Char(']');
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: pseudo_translation IN.ts OUT.ts\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_translation: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("context"))
            writer.writeEndElement();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (reader.name() == QLatin1String("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        } else if (reader.name() == QLatin1String("source")) {
            const QString source = reader.readElementText();
            writer.writeStartElement(QStringLiteral("message"));
            if (numerus) writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), source);
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                for (int form = 0; form < 2; ++form)
                    writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
            } else {
                writer.writeCharacters(Pseudo(source));
            }
            writer.writeEndElement();
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translation: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
