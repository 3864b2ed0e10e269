// The program's modules: the keyring and the printers load when first
// used and give their functions; a module that is not there leaves its
// service out (no keyring answers, no printer is installed) and says why
// in the technical log.

#include "core/moduli.h"
#include "core/stampanti.h"
#include "data/guasti.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;

TEST(Moduli, TheKeyringAndThePrintersLoadWithTheirFunctions)
{
    const struct {
        const char *modulo;
        QList<const char *> funzioni;
    } casi[] = {
        {"vesk_keyring", {"vesk_keyring_leggi", "vesk_keyring_scrivi"}},
        {"vesk_stampanti", {"vesk_stampanti_elenco", "vesk_stampante_apri"}},
    };
    for (const auto &c : casi) {
        void *modulo = moduli::apri(c.modulo);
        ASSERT_TRUE(modulo) << c.modulo;
        // Loaded once: the second request is the same library.
        EXPECT_EQ(moduli::apri(c.modulo), modulo);
        for (const char *f : c.funzioni)
            EXPECT_TRUE(moduli::simbolo(c.modulo, f)) << c.modulo << " " << f;
    }
}

TEST(Moduli, AModuleThatIsNotThereLeavesItsServiceOutAndTheLogSaysWhy)
{
    QTemporaryDir cartella;
    const QString registro = cartella.filePath(QStringLiteral("vesk.log"));
    data::impostaRegistroTecnico(registro);
    EXPECT_EQ(moduli::apri("vesk_inesistente"), nullptr);
    EXPECT_EQ(moduli::simbolo("vesk_inesistente", "qualcosa"), nullptr);
    data::impostaRegistroTecnico(QString());
    QFile log(registro);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString scritto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(scritto.contains(QStringLiteral("Modulo libvesk_inesistente.so non caricato"))) << scritto.toStdString();
    // Asked again, it is not looked for again.
    EXPECT_EQ(scritto.count(QStringLiteral("libvesk_inesistente.so")), 1);
}

TEST(Moduli, APrinterTheSystemDoesNotHaveIsRefusedByName)
{
    StampantiDiSistema sistema;
    const QString nome = QStringLiteral("Stampante che non c'è");
    ASSERT_FALSE(sistema.nomi().contains(nome));
    auto lavoro = sistema.apri(nome, LavoroStampa{QStringLiteral("Prova"), 1});
    ASSERT_FALSE(lavoro.ok());
    EXPECT_EQ(lavoro.error(), QStringLiteral("ATTENZIONE !!! Stampante non disponibile: ") + nome);
}
