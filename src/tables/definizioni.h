#pragma once
// The small reference tables kept by the management and insertion
// windows of this folder: how each is keyed and described, and the
// messages their deletes are refused with.

#include "core/tabella_gestita.h"

namespace vesk::tables {

inline const QString RifiutoPagamento =
    QStringLiteral("Questo Pagamento non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString RifiutoColore =
    QStringLiteral("Questa Colore non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString RifiutoBanca =
    QStringLiteral("Questo Banca/Cassa non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString RifiutoCategoria =
    QStringLiteral("Questa Categoria non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString RifiutoAliquota =
    QStringLiteral("ATTENZIONE !!! Questo codice Iva non può essere eliminato perchè è usato nei documenti ...");
inline const QString RifiutoReparto =
    QStringLiteral("ATTENZIONE !!! Questo Reparto non può essere eliminato perchè è usato nei documenti ...");
inline const QString CassaFissa =
    QStringLiteral("La Cassa non può essere eliminata perchè è un codice fisso ...");

// The code of the cash desk in `banche`.
inline constexpr qint64 CodiceCassa = 1;

// The colours for a combo: code handed back, name shown, by name.
inline const QString ColoriPerNome = QStringLiteral("SELECT codcol, dsccolore FROM colori ORDER BY dsccolore");

// The rows of the table listings, each in its listing's order.
inline const QString RigheStampaUtenti = QStringLiteral("SELECT * FROM utenti ORDER BY dscutente");
inline const QString RigheStampaPagamenti = QStringLiteral("SELECT * FROM tabsca ORDER BY tdsc");
inline const QString RigheStampaModalita = QStringLiteral("SELECT * FROM pagamenti ORDER BY dscpagamento");
inline const QString RigheStampaCategorie = QStringLiteral("SELECT * FROM categorie ORDER BY dsccategoria");

// The open sub-accounts of the suppliers' side of a company (state, side
// and company the values), as the sub-account picker lists them.
inline const QString SottocontiAperti = QStringLiteral("stato = ? AND clifo = ? AND codutente = ?");
// The numerators of one company and year (company and year the values).
inline const QString NumeratoriDellAnno = QStringLiteral(" WHERE codutente = ? AND anno = ?");

DefinizioneTabella definizioneTabsca();
DefinizioneTabella definizionePagamenti();
DefinizioneTabella definizioneColori();
DefinizioneTabella definizioneBanche();

} // namespace vesk::tables
