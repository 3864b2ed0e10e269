#pragma once
// The electronic invoice's file written line by line: a container's start
// or end tag alone, or one element with its value, each ended by CR LF, no
// indentation, in the order the FatturaPA schema asks.

#include "sales/register/fattura_xml.h"
#include "sales/register/fattura_xml_elementi.h"
#include "sales/register/fattura_xml_lettura.h"

#include <QByteArray>

namespace vesk::sales::emesse::fatturapa {

// The file of one invoice: the company `s`, the header `t` (its number is
// the transmission's progressive), the customer and the body.  The first
// value with a character beyond Latin-1, which the format's text fields
// refuse, is named in `fuoriLatino` (empty when there is none).
QByteArray scriviFile(const Societa &s, const ParametriXml &p, const data::Row &t, const Cliente &cl, const Corpo &c,
                      QString *fuoriLatino);

} // namespace vesk::sales::emesse::fatturapa
