// Tables `bolte` and `bolmo`: sales delivery notes, document type
// "DDTVEN", declared from the documents' shared layouts.  The status
// `flagfa` is "B" to be invoiced, "F" invoiced, "C" blocked, or the status
// a reason for transport gives.  The transport descriptions (`aspetto`,
// `porto`, `acura`, `causa`) are stored as text, not as codes.  A line
// belongs to the delivery note whose company, year and number it carries
// in `codute`, `bannoc` and `bnumer`.

#include "sales/delivery/delivery.h"

#include "documents/disposizione.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

TableDecl tabellaBolte()
{
    return documents::tabellaTestata(QStringLiteral("bolte"), documents::Lato::Vendita,
                                     {
                                         text(QStringLiteral("tipodoc"), 13),
                                         text(QStringLiteral("flagfa"), 1),
                                         text(QStringLiteral("pagato"), 1),
                                         // The delivery note's own year, number and date,
                                         // as copied from the order it was made from.
                                         integer(QStringLiteral("annobo")),
                                         integer(QStringLiteral("numbo")),
                                         date(QStringLiteral("databo")),
                                         date(QStringLiteral("dataus")),
                                         // Time of dispatch, "HH:MM:SS".
                                         text(QStringLiteral("oraus"), 8),
                                         real(QStringLiteral("colli")),
                                         real(QStringLiteral("peso")),
                                         real(QStringLiteral("spese")),
                                         text(QStringLiteral("aspetto"), 25),
                                         text(QStringLiteral("porto"), 25),
                                         text(QStringLiteral("acura"), 25),
                                         text(QStringLiteral("causa"), 25),
                                         text(QStringLiteral("note"), 0),
                                     });
}

TableDecl tabellaBolmo()
{
    return documents::tabellaRighe(QStringLiteral("bolmo"), documents::Lato::Vendita, {});
}

} // namespace vesk::sales::delivery
