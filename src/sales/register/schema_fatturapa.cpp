// The FatturaPA schema check, in process through libxml2, loaded the
// first time a file is checked.  The schema and the signature schema it
// imports are compiled once per process from the copies built into the
// program; each file is then parsed without network access and validated
// against them.

#include "sales/register/fattura_xml.h"

#include "core/libreria_dinamica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace vesk::sales::emesse {

extern const char schemaFatturaPA[];
extern const char schemaFirma[];

namespace {

// The functions of libxml2 the check calls.
struct Libxml2 {
    decltype(&::xmlInitParser) initParser = nullptr;
    decltype(&::xmlSchemaNewParserCtxt) schemaNewParserCtxt = nullptr;
    decltype(&::xmlSchemaSetParserStructuredErrors) schemaSetParserStructuredErrors = nullptr;
    decltype(&::xmlSchemaParse) schemaParse = nullptr;
    decltype(&::xmlSchemaFreeParserCtxt) schemaFreeParserCtxt = nullptr;
    decltype(&::xmlNewParserCtxt) newParserCtxt = nullptr;
    decltype(&::xmlSetStructuredErrorFunc) setStructuredErrorFunc = nullptr;
    decltype(&::xmlCtxtReadMemory) ctxtReadMemory = nullptr;
    decltype(&::xmlFreeParserCtxt) freeParserCtxt = nullptr;
    decltype(&::xmlSchemaNewValidCtxt) schemaNewValidCtxt = nullptr;
    decltype(&::xmlSchemaSetValidStructuredErrors) schemaSetValidStructuredErrors = nullptr;
    decltype(&::xmlSchemaValidateDoc) schemaValidateDoc = nullptr;
    decltype(&::xmlSchemaFreeValidCtxt) schemaFreeValidCtxt = nullptr;
    decltype(&::xmlFreeDoc) freeDoc = nullptr;
    bool pronta = false;
};

Libxml2 caricaLibxml2()
{
    using dinamica::simbolo;
    Libxml2 x;
    void *l = dinamica::apri({"libxml2.so.2", "libxml2.so"});
    x.pronta = simbolo(l, "xmlInitParser", x.initParser) &&
               simbolo(l, "xmlSchemaNewParserCtxt", x.schemaNewParserCtxt) &&
               simbolo(l, "xmlSchemaSetParserStructuredErrors", x.schemaSetParserStructuredErrors) &&
               simbolo(l, "xmlSchemaParse", x.schemaParse) &&
               simbolo(l, "xmlSchemaFreeParserCtxt", x.schemaFreeParserCtxt) &&
               simbolo(l, "xmlNewParserCtxt", x.newParserCtxt) &&
               simbolo(l, "xmlSetStructuredErrorFunc", x.setStructuredErrorFunc) &&
               simbolo(l, "xmlCtxtReadMemory", x.ctxtReadMemory) &&
               simbolo(l, "xmlFreeParserCtxt", x.freeParserCtxt) &&
               simbolo(l, "xmlSchemaNewValidCtxt", x.schemaNewValidCtxt) &&
               simbolo(l, "xmlSchemaSetValidStructuredErrors", x.schemaSetValidStructuredErrors) &&
               simbolo(l, "xmlSchemaValidateDoc", x.schemaValidateDoc) &&
               simbolo(l, "xmlSchemaFreeValidCtxt", x.schemaFreeValidCtxt) &&
               simbolo(l, "xmlFreeDoc", x.freeDoc);
    return x;
}

const Libxml2 &libxml2()
{
    static const Libxml2 libreria = caricaLibxml2();
    return libreria;
}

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
    const Libxml2 &x = libxml2();
    if (!x.pronta) {
        r.errore = QStringLiteral("impossibile controllare il file: la libreria libxml2 non è disponibile");
        return r;
    }
    x.initParser();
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
    xmlSchemaParserCtxtPtr contesto = x.schemaNewParserCtxt(percorso.constData());
    PrimoErrore primo;
    x.schemaSetParserStructuredErrors(contesto, &raccogli, &primo);
    r.schema = x.schemaParse(contesto);
    x.schemaFreeParserCtxt(contesto);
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
    const Libxml2 &x = libxml2();
    PrimoErrore primo;
    // Parse faults are collected the same way; nothing is fetched from the
    // network and no entity is expanded.
    xmlParserCtxtPtr lettore = x.newParserCtxt();
    if (!lettore)
        return fail(QStringLiteral("memoria insufficiente per leggere il file XML"));
    x.setStructuredErrorFunc(&primo, &raccogli);
    xmlDocPtr documento = x.ctxtReadMemory(lettore, xml.constData(), int(xml.size()), "fattura.xml", "UTF-8",
                                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    x.setStructuredErrorFunc(nullptr, &ignora);
    x.freeParserCtxt(lettore);
    if (!documento)
        return fail(QStringLiteral("file XML non leggibile (") + primo.testo + QLatin1Char(')'));
    xmlSchemaValidCtxtPtr valida = x.schemaNewValidCtxt(s.schema);
    x.schemaSetValidStructuredErrors(valida, &raccogli, &primo);
    const int esito = x.schemaValidateDoc(valida, documento);
    x.schemaFreeValidCtxt(valida);
    x.freeDoc(documento);
    if (esito != 0)
        return fail(QStringLiteral("il file non rispetta lo schema FatturaPA (") +
                    (primo.testo.isEmpty() ? QStringLiteral("errore %1").arg(esito) : primo.testo) + QLatin1Char(')'));
    return {};
}

} // namespace vesk::sales::emesse
