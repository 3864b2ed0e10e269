#pragma once
// The delivery note on a plain A4 sheet, laid out as the documents' A4
// transport document (documents/trasporto_a4.h), and the run that prints
// a range of notes, one print job each.

#include "documents/trasporto_a4.h"
#include "sales/delivery/corsa_bolle.h"
#include "sales/delivery/stampa_bolle.h"

class QWidget;

namespace vesk::sales::delivery {

// The layout, the documents' A4 transport document.
using documents::AltezzaBollaA4;
using documents::CimaDestinazioneA4;
using documents::CimaRepartoA4;
using documents::condizioniVenditaA4;
using documents::corniceTestataA4;
using documents::corniceTrasportoA4;
using documents::DestinazioneIdem;
using documents::disegnaBollaA4;
using documents::FacciaEtichetteA4;
using documents::LarghezzaBollaA4;
using documents::riquadroA4;
using documents::RigheBollaA4PerPagina;

// Prints every note of the range as one job of `copie` copies on the
// printer, in ascending order.  Numbers without a note, and notes whose
// customer is not in the archive, are skipped and named in one message at
// the end; a missing company record or a print that cannot start stops
// the run with a message.  `stampata` is called after each printed note.
// The answer: the numbers printed.
QList<int> stampaBolleA4(QWidget *finestra, const data::Database &db, CorsaBolle c,
                         const std::function<void()> &stampata = {});

} // namespace vesk::sales::delivery
