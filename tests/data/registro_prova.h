#pragma once
// The technical log of one test: in the test's data folder while the
// object lives, then none, so no later test writes into a folder that is
// gone.

#include "data/guasti.h"
#include "testbase.h"

#include <QFile>

namespace vesk::test {

class RegistroDellaProva {
public:
    RegistroDellaProva() { data::impostaRegistroTecnico(percorso()); }
    ~RegistroDellaProva() { data::impostaRegistroTecnico({}); }
    RegistroDellaProva(const RegistroDellaProva &) = delete;
    RegistroDellaProva &operator=(const RegistroDellaProva &) = delete;

    static QString percorso() { return home() + QStringLiteral("/vesk.log"); }
    // What the log holds now.
    static QString testo()
    {
        QFile f(percorso());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace vesk::test
