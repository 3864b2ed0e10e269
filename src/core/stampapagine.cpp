#include "core/stampapagine.h"

#include "core/moduli.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>
#include <vector>

namespace vesk {

namespace {

using Operazione = std::function<void(QPainter &)>;

// Draws on the pages of a printer or a PDF writer.  The pages are kept as
// drawing steps in the device's pixels and played on the device only when
// the document ends, so a job that is thrown away never reaches it.
class StampaSuPagine : public Stampa {
protected:
    explicit StampaSuPagine(QPagedPaintDevice *dispositivo)
        : Stampa(QSizeF(dispositivo->width(), dispositivo->height()), dispositivo),
          dispositivo_(dispositivo)
    {
        pagine_.emplace_back();
    }

    void disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase) override
    {
        pagine_.back().push_back([testo = voce.testo, font, lineaDiBase](QPainter &p) {
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(lineaDiBase, testo);
        });
    }

    void disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel) override
    {
        pagine_.back().push_back(
            [voce, da, a, spessorePixel](QPainter &p) { dipingiTratto(p, voce, da, a, spessorePixel); });
    }

    void disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                     double ampiezzaGradi, double spessorePixel) override
    {
        pagine_.back().push_back([=](QPainter &p) {
            dipingiArco(p, voce, centro, raggioPixel, daGradi, ampiezzaGradi, spessorePixel);
        });
    }

    void disegnaImmagine(const ImmagineStampata &, const QImage &figura, QRectF area) override
    {
        pagine_.back().push_back([figura, area](QPainter &p) { p.drawImage(area, figura); });
    }

    void chiudiPagina() override { pagine_.emplace_back(); }

    void scartaDocumento() override { pagine_.clear(); }

    // Plays every page on the device.
    bool riproduci()
    {
        QPainter p;
        if (!p.begin(dispositivo_))
            return false;
        for (std::size_t i = 0; i < pagine_.size(); ++i) {
            if (i > 0)
                dispositivo_->newPage();
            // Nothing wraps: what runs past the printable area is cut at its edge.
            p.setClipRect(QRect(0, 0, dispositivo_->width(), dispositivo_->height()));
            for (const Operazione &op : pagine_[i])
                op(p);
        }
        pagine_.clear();
        return p.end();
    }

private:
    QPagedPaintDevice *dispositivo_;
    std::vector<std::vector<Operazione>> pagine_;
};

class StampaSuStampante final : public StampaSuPagine {
public:
    StampaSuStampante(std::unique_ptr<QPagedPaintDevice> stampante, QString nome)
        : StampaSuPagine(stampante.get()), stampante_(std::move(stampante)), nome_(std::move(nome))
    {
    }
    ~StampaSuStampante() override { annulla(); }

protected:
    Status chiudiDocumento() override
    {
        if (!riproduci())
            return fail(QStringLiteral("ATTENZIONE !!! Stampa non riuscita sulla stampante ") + nome_);
        return {};
    }

private:
    std::unique_ptr<QPagedPaintDevice> stampante_;
    QString nome_;
};

// The PDF is made in memory and written in one go when the document ends,
// replacing the file only once it is complete.
class StampaPdf final : public StampaSuPagine {
public:
    StampaPdf(std::unique_ptr<QBuffer> memoria, std::unique_ptr<QPdfWriter> scrittore,
              std::unique_ptr<QSaveFile> file)
        : StampaSuPagine(scrittore.get()), memoria_(std::move(memoria)), scrittore_(std::move(scrittore)),
          file_(std::move(file))
    {
    }
    ~StampaPdf() override { annulla(); }

protected:
    Status chiudiDocumento() override
    {
        if (!riproduci() || file_->write(memoria_->data()) != memoria_->size() || !file_->commit())
            return fail(QStringLiteral("Impossibile scrivere il file PDF ") + file_->fileName());
        return {};
    }

    void scartaDocumento() override
    {
        StampaSuPagine::scartaDocumento();
        file_->cancelWriting();
    }

private:
    std::unique_ptr<QBuffer> memoria_;
    std::unique_ptr<QPdfWriter> scrittore_;
    std::unique_ptr<QSaveFile> file_;
};

} // namespace

Result<std::unique_ptr<Stampa>> apriStampanteInstallata(const QString &nome, const LavoroStampa &lavoro)
{
    static const auto apri = moduli::funzione<moduli::StampanteApri>("vesk_stampanti", "vesk_stampante_apri");
    std::unique_ptr<QPagedPaintDevice> stampante(apri ? apri(&nome, &lavoro.titolo, lavoro.copie, lavoro.orientamento == Orientamento::Orizzontale) : nullptr);
    if (!stampante)
        return fail(QStringLiteral("ATTENZIONE !!! Stampante non disponibile: ") + nome);
    return std::unique_ptr<Stampa>(std::make_unique<StampaSuStampante>(std::move(stampante), nome));
}

Result<std::unique_ptr<Stampa>> apriPdf(const QString &percorso, const QString &titolo, Orientamento orientamento)
{
    auto file = std::make_unique<QSaveFile>(percorso);
    if (!file->open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Impossibile creare il file PDF ") + percorso);

    auto memoria = std::make_unique<QBuffer>();
    memoria->open(QIODevice::WriteOnly);
    auto scrittore = std::make_unique<QPdfWriter>(memoria.get());
    scrittore->setCreator(QStringLiteral("VESK - Gestionale"));
    scrittore->setTitle(titolo);
    scrittore->setResolution(1200);
    const QMarginsF margini(MargineA4Millimetri, MargineA4Millimetri, MargineA4Millimetri, MargineA4Millimetri);
    scrittore->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         orientamento == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait,
                                         margini,
                                         QPageLayout::Millimeter));
    return std::unique_ptr<Stampa>(
        std::make_unique<StampaPdf>(std::move(memoria), std::move(scrittore), std::move(file)));
}

} // namespace vesk
