#pragma once
// The exchange server as the exchange windows reach it: the shops' server
// `variazioni` of the settings, its password from the credential store
// (asked in a masked box when the store has none, and kept once the
// server accepted it), the login landing where the server starts, so a
// missing agents' folder is told apart from a refused login.

#include "core/ftp.h"
#include "data/result.h"

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace vesk::exchange {

class CanaleScambio {
public:
    explicit CanaleScambio(QWidget *genitore) : genitore_(genitore) {}
    ~CanaleScambio();
    CanaleScambio(const CanaleScambio &) = delete;
    CanaleScambio &operator=(const CanaleScambio &) = delete;

    Status connetti();
    Status cambiaCartella(const QString &cartella);
    Result<QStringList> elenca();
    Status scarica(const QString &remoto, const QString &locale);
    Status elimina(const QString &remoto);
    Status carica(const QString &locale, const QString &remoto);

    // The agents' folder of the server, known once connetti() read the settings.
    QString cartellaAgenti() const;
    // Keeps a typed password once the server accepted it.
    Status salvaPassword() const;

private:
    QWidget *genitore_;
    ftp::Server server_;
    QString password_;
    bool salvaPassword_ = false;
    std::unique_ptr<ftp::Client> client_;
};

} // namespace vesk::exchange
