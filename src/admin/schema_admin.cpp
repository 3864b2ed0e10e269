// Company tables of login and administration: the company record
// `utenti` and the parameters table `parametri`.

#include "admin/pconti.h"
#include "admin/anni_societa.h"
#include "core/schema_programma.h"
#include "admin/societa.h"

namespace vesk::admin {

using namespace vesk::data;

void registraTabelleMaster(Schema &schema);

namespace {

void registraUtenti(Schema &schema)
{
    TableDecl t;
    t.name = QStringLiteral("utenti");
    t.columns = {
        integer(QStringLiteral("codutente")), text(QStringLiteral("dscutente"), 30), text(QStringLiteral("indirizzo"), 30),
        text(QStringLiteral("cap"), 5), text(QStringLiteral("località"), 20), text(QStringLiteral("pr"), 2),
        text(QStringLiteral("piva"), 11), text(QStringLiteral("codfis"), 16), text(QStringLiteral("attività"), 20),
        text(QStringLiteral("note"), 255), text(QStringLiteral("telefono1"), 15), text(QStringLiteral("telefono2"), 15),
        text(QStringLiteral("banca"), 50), text(QStringLiteral("abi"), 5), text(QStringLiteral("cab"), 5),
        text(QStringLiteral("cc"), 20), text(QStringLiteral("cin"), 5), text(QStringLiteral("iban"), 34),
        text(QStringLiteral("dint"), 50), text(QStringLiteral("dest"), 50), text(QStringLiteral("dcap"), 5),
        text(QStringLiteral("dloc"), 20), text(QStringLiteral("dpr"), 2),
        integer(QStringLiteral("annoc")), integer(QStringLiteral("annok")), text(QStringLiteral("codlis"), 3),
        text(QStringLiteral("stampa"), 10),
        integer(QStringLiteral("grcli")), integer(QStringLiteral("cocli")),
        integer(QStringLiteral("grfor")), integer(QStringLiteral("cofor")),
        integer(QStringLiteral("grban")), integer(QStringLiteral("coban")), real(QStringLiteral("soban")),
        integer(QStringLiteral("grcas")), integer(QStringLiteral("cocas")), real(QStringLiteral("socas")),
        integer(QStringLiteral("grarr")), integer(QStringLiteral("coarr")), real(QStringLiteral("soarr")),
        integer(QStringLiteral("grarf")), integer(QStringLiteral("coarf")), real(QStringLiteral("soarf")),
        integer(QStringLiteral("grric")), integer(QStringLiteral("coric")), real(QStringLiteral("soric")),
        integer(QStringLiteral("gracq")), integer(QStringLiteral("coacq")), real(QStringLiteral("soacq")),
        integer(QStringLiteral("grbol")), integer(QStringLiteral("cobol")), real(QStringLiteral("sobol")),
        integer(QStringLiteral("grtra")), integer(QStringLiteral("cotra")), real(QStringLiteral("sotra")),
        integer(QStringLiteral("cauinc")), integer(QStringLiteral("caupag")),
        text(QStringLiteral("ivarro"), 2), text(QStringLiteral("ivabol"), 2), text(QStringLiteral("ivatra"), 2),
        // Mail and e-invoice settings; the two passwords stay empty, since
        // they live in the credential store.
        text(QStringLiteral("user"), 50), text(QStringLiteral("miapec"), 50), text(QStringLiteral("miapas"), 50),
        text(QStringLiteral("miaserver"), 50), integer(QStringLiteral("miaporta")), text(QStringLiteral("miassl"), 1),
        text(QStringLiteral("pecsdi"), 50), text(QStringLiteral("codicesdi"), 10),
        text(QStringLiteral("codicetrasmittente"), 16), text(QStringLiteral("ftpfael"), 1),
        text(QStringLiteral("emailcomm"), 50), text(QStringLiteral("percorsofatture"), 50),
        text(QStringLiteral("email"), 50), text(QStringLiteral("server"), 50), text(QStringLiteral("passm"), 50),
        integer(QStringLiteral("portam")), text(QStringLiteral("sslm"), 1),
        integer(QStringLiteral("nsp1")), integer(QStringLiteral("nsp2")),
    };
    t.indexes = {{QStringLiteral("codutente"), {QStringLiteral("codutente")}, true}};
    schema.add(t);
}

void registraParametri(Schema &schema)
{
    TableDecl t;
    t.name = QStringLiteral("parametri");
    t.columns = {text(QStringLiteral("tipo"), 3), text(QStringLiteral("gesart"), 1), text(QStringLiteral("datafa"), 10),
                 text(QStringLiteral("data1"), 10), text(QStringLiteral("data2"), 10),
                 // A running counter kept under a key of its own (the
                 // in-store barcodes' under "EAN").
                 integer(QStringLiteral("contatore"))};
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("tipo")}, true}};
    schema.add(t);
}

} // namespace

void registerMasterTables(Schema &schema) { registraTabelleMaster(schema); }

void registerCompanyTables(Schema &schema)
{
    registraUtenti(schema);
    registraParametri(schema);
    pconti::registra(schema);
    schema.add(tabellaAnniSocieta());
}

void registerTables(Schema &schema)
{
    registerMasterTables(schema);
    registerCompanyTables(schema);
}

} // namespace vesk::admin
