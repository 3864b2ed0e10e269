#pragma once
// Reads a written workbook back: the zip's parts through Python's zip
// reader, the sheet names of the workbook part and the cells of a sheet,
// with the shared strings resolved, so tests compare what a spreadsheet
// program would show.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace vesk::prova_xlsx {

// One part of the zip, or nothing when the file is no zip or lacks it.
// Python's zip reader checks the archive as a spreadsheet program would
// (central directory, sizes, checksums).
inline QByteArray parte(const QString &file, const QString &nome)
{
    // The system's interpreter when there is one: a version manager's
    // wrapper on the PATH takes most of a second to start.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    QProcess p;
    p.start(python,
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zipfile\n"
                            "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                            "    assert z.testzip() is None\n"
                            "    sys.stdout.buffer.write(z.read(sys.argv[2]))\n"),
             file, nome});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

inline QStringList nomiFogli(const QString &file)
{
    QStringList nomi;
    QXmlStreamReader x(parte(file, QStringLiteral("xl/workbook.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QStringLiteral("sheet"))
            nomi << x.attributes().value(QStringLiteral("name")).toString();
    }
    return nomi;
}

inline QStringList stringheCondivise(const QString &file)
{
    QStringList out;
    QXmlStreamReader x(parte(file, QStringLiteral("xl/sharedStrings.xml")));
    QString corrente;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QStringLiteral("si"))
            corrente.clear();
        else if (x.isStartElement() && x.name() == QStringLiteral("t"))
            corrente += x.readElementText();
        else if (x.isEndElement() && x.name() == QStringLiteral("si"))
            out << corrente;
    }
    return out;
}

// Cells of sheet `numero` (from 1) by their reference, "A1", "C3": a text
// as written, a number in its stored form ("12.5").
inline QMap<QString, QString> celle(const QString &file, int numero = 1)
{
    const QStringList condivise = stringheCondivise(file);
    QMap<QString, QString> out;
    QXmlStreamReader x(parte(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero)));
    QString rif;
    QString tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QStringLiteral("c")) {
            rif = x.attributes().value(QStringLiteral("r")).toString();
            tipo = x.attributes().value(QStringLiteral("t")).toString();
        } else if (x.isStartElement() && x.name() == QStringLiteral("v")) {
            const QString v = x.readElementText();
            out.insert(rif, tipo == QStringLiteral("s") ? condivise.value(v.toInt()) : v);
        }
    }
    return out;
}

// Whether a part of the zip is well-formed XML, as every reader demands.
inline bool xmlValido(const QString &file, const QString &nome)
{
    QXmlStreamReader x(parte(file, nome));
    while (!x.atEnd())
        x.readNext();
    return !x.hasError();
}

// A text as a spreadsheet program shows it: "_xHHHH_" is the character
// HHHH.
inline QString comeMostrato(const QString &testo)
{
    QString out;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        bool ok = false;
        const uint c = testo.mid(i + 2, 4).toUInt(&ok, 16);
        if (testo.mid(i, 2) == QStringLiteral("_x") && i + 6 < testo.size() && testo[i + 6] == u'_' && ok) {
            out += QChar(c);
            i += 6;
        } else {
            out += testo[i];
        }
    }
    return out;
}

} // namespace vesk::prova_xlsx
