// The FatturaPA schema check, in process through libxml2.  The schema and
// the signature schema it imports are compiled once per process from the
// copies built into the program; each file is then parsed without network
// access and validated against them.

#include "sales/register/fattura_xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace vesk::sales::emesse {

extern const char schemaFatturaPA[];
extern const char schemaFirma[];

namespace {

// The first fault libxml2 reports, with its line.
struct PrimoErrore {
    QString testo;
};

void raccogli(void *destinazione, xmlErrorPtr errore)
{
    auto *primo = static_cast<PrimoErrore *>(destinazione);
    if (!errore || !primo->testo.isEmpty())
        return;
    QString messaggio = QString::fromUtf8(errore->message ? errore->message : "errore sconosciuto").trimmed();
    primo->testo = errore->line > 0 ? QStringLiteral("riga %1: %2").arg(errore->line).arg(messaggio) : messaggio;
}

void ignora(void *, xmlErrorPtr) {}

struct SchemaCompilato {
    xmlSchemaPtr schema = nullptr;
    QString errore;
};

// The import names the signature schema by a relative file name, so both
// are written side by side into a private temporary folder for the
// compilation, which reads them once; the folder goes with the function.
SchemaCompilato compila()
{
    SchemaCompilato r;
    xmlInitParser();
    QTemporaryDir cartella;
    if (!cartella.isValid()) {
        r.errore = QStringLiteral("impossibile preparare lo schema FatturaPA: ") + cartella.errorString();
        return r;
    }
    const auto scrivi = [&](const QString &nome, const char *testo) {
        QFile f(cartella.filePath(nome));
        return f.open(QIODevice::WriteOnly) && f.write(testo) == qint64(qstrlen(testo)) && f.flush();
    };
    if (!scrivi(QStringLiteral("FatturaPA_v1.2.1.xsd"), schemaFatturaPA) ||
        !scrivi(QStringLiteral("xmldsig-core-schema.xsd"), schemaFirma)) {
        r.errore = QStringLiteral("impossibile preparare lo schema FatturaPA");
        return r;
    }
    const QByteArray percorso = QFile::encodeName(cartella.filePath(QStringLiteral("FatturaPA_v1.2.1.xsd")));
    xmlSchemaParserCtxtPtr contesto = xmlSchemaNewParserCtxt(percorso.constData());
    PrimoErrore primo;
    xmlSchemaSetParserStructuredErrors(contesto, &raccogli, &primo);
    r.schema = xmlSchemaParse(contesto);
    xmlSchemaFreeParserCtxt(contesto);
    if (!r.schema)
        r.errore = QStringLiteral("schema FatturaPA non leggibile: ") + primo.testo;
    return r;
}

const SchemaCompilato &schema()
{
    static const SchemaCompilato compilato = compila();
    return compilato;
}

} // namespace

Status validaSchemaFatturaPA(const QByteArray &xml)
{
    const SchemaCompilato &s = schema();
    if (!s.schema)
        return fail(s.errore);
    PrimoErrore primo;
    // Parse faults are collected the same way; nothing is fetched from the
    // network and no entity is expanded.
    xmlParserCtxtPtr lettore = xmlNewParserCtxt();
    if (!lettore)
        return fail(QStringLiteral("memoria insufficiente per leggere il file XML"));
    xmlSetStructuredErrorFunc(&primo, &raccogli);
    xmlDocPtr documento = xmlCtxtReadMemory(lettore, xml.constData(), int(xml.size()), "fattura.xml", "UTF-8",
                                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlSetStructuredErrorFunc(nullptr, &ignora);
    xmlFreeParserCtxt(lettore);
    if (!documento)
        return fail(QStringLiteral("file XML non leggibile (") + primo.testo + QLatin1Char(')'));
    xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(s.schema);
    xmlSchemaSetValidStructuredErrors(valida, &raccogli, &primo);
    const int esito = xmlSchemaValidateDoc(valida, documento);
    xmlSchemaFreeValidCtxt(valida);
    xmlFreeDoc(documento);
    if (esito != 0)
        return fail(QStringLiteral("il file non rispetta lo schema FatturaPA (") +
                    (primo.testo.isEmpty() ? QStringLiteral("errore %1").arg(esito) : primo.testo) + QLatin1Char(')'));
    return {};
}

} // namespace vesk::sales::emesse
