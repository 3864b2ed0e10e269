#pragma once
// The transmission of the item changes to the shops, as the item list's
// button runs it: the question, the export, the FTP upload to the maker's
// server and the messages of each outcome under the title "Zeviv".

#include <QString>

class QWidget;

namespace vesk::ftp {
struct Server;
}

namespace vesk::pricelists {

// The password of the FTP `server`, asked in a masked box (object name
// "passwordVariazioni") titled `titolo` ("Zeviv", the transmission's own,
// when empty); empty when cancelled.
QString chiediPasswordVariazioni(const ftp::Server &server, QWidget *genitore, const QString &titolo = {});

// Runs the whole transmission; `genitore` is the window the boxes belong to.
// The FTP password comes from the credential store; when there is none it is
// asked in a masked box (object name "passwordVariazioni") and kept in the
// store once the server accepted it.
void trasmettiVariazioniPuntiVendita(QWidget *genitore);

} // namespace vesk::pricelists
