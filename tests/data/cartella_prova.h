#pragma once
// The kind of data folder a test wants, whatever disk the test runs on:
// a network folder (the rollback journal) or a local one (the
// write-ahead log), for as long as the object lives.

#include <QByteArray>
#include <QtGlobal>

namespace vesk::test {

class CartellaDellaProva {
public:
    explicit CartellaDellaProva(bool rete)
        : prima_(qgetenv(Variabile)), impostata_(qEnvironmentVariableIsSet(Variabile))
    {
        qputenv(Variabile, rete ? "1" : "0");
    }
    ~CartellaDellaProva()
    {
        if (impostata_)
            qputenv(Variabile, prima_);
        else
            qunsetenv(Variabile);
    }
    CartellaDellaProva(const CartellaDellaProva &) = delete;
    CartellaDellaProva &operator=(const CartellaDellaProva &) = delete;

private:
    static constexpr const char *Variabile = "VESK_FS_RETE";
    QByteArray prima_;
    bool impostata_;
};

} // namespace vesk::test
