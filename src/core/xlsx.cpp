#include "core/xlsx.h"

#include "core/libreria_dinamica.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <cstdio>

namespace vesk {

namespace {

// The functions of libxlsxwriter the program calls, loaded with the
// library the first time a workbook is made.
struct Xlsxwriter {
    decltype(&::workbook_new) nuova = nullptr;
    decltype(&::workbook_add_worksheet) aggiungiFoglio = nullptr;
    decltype(&::workbook_validate_sheet_name) validaNomeFoglio = nullptr;
    decltype(&::workbook_close) chiudi = nullptr;
    decltype(&::worksheet_write_string) scriviTesto = nullptr;
    decltype(&::worksheet_write_number) scriviNumero = nullptr;
    decltype(&::workbook_add_format) aggiungiFormato = nullptr;
    decltype(&::format_set_num_format) formatoNumero = nullptr;
    decltype(&::lxw_strerror) testoErrore = nullptr;
    bool pronta = false;
};

Xlsxwriter caricaXlsxwriter()
{
    using dinamica::simbolo;
    Xlsxwriter x;
    void *libreria = dinamica::apri({"libxlsxwriter.so.4", "libxlsxwriter.so"});
    x.pronta = simbolo(libreria, "workbook_new", x.nuova) &&
               simbolo(libreria, "workbook_add_worksheet", x.aggiungiFoglio) &&
               simbolo(libreria, "workbook_validate_sheet_name", x.validaNomeFoglio) &&
               simbolo(libreria, "workbook_close", x.chiudi) &&
               simbolo(libreria, "worksheet_write_string", x.scriviTesto) &&
               simbolo(libreria, "worksheet_write_number", x.scriviNumero) &&
               simbolo(libreria, "workbook_add_format", x.aggiungiFormato) &&
               simbolo(libreria, "format_set_num_format", x.formatoNumero) &&
               simbolo(libreria, "lxw_strerror", x.testoErrore);
    return x;
}

const Xlsxwriter &xlsxwriter()
{
    static const Xlsxwriter libreria = caricaXlsxwriter();
    return libreria;
}

// The file-level faults in the user's words; the others are faults of the
// data written, named by the library's own text.
QString testoErrore(lxw_error codice, const QString &percorso)
{
    switch (codice) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("Impossibile scrivere il file %1").arg(QDir::toNativeSeparators(percorso));
    default:
        return QStringLiteral("Errore nella scrittura del file %1: %2")
            .arg(QDir::toNativeSeparators(percorso), QString::fromUtf8(xlsxwriter().testoErrore(codice)));
    }
}

// Whether a character may stand in a workbook's text: XML allows tab,
// line feed and carriage return among the control characters, and never
// U+FFFE, U+FFFF or half a surrogate pair.
bool ammesso(char32_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

bool esadecimale(QChar c) { return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F'); }

} // namespace

QString testoPerCartella(const QString &testo)
{
    QString out;
    out.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
            out += c;
            out += testo[++i];
        } else if (ammesso(c.unicode())) {
            out += c;
        }
    }
    // A spreadsheet reads "_xHHHH_" as the character HHHH: a text that
    // holds it literally gets its "_" written as "_x005F_".
    for (qsizetype i = out.indexOf(QStringLiteral("_x")); i >= 0; i = out.indexOf(QStringLiteral("_x"), i + 1)) {
        const bool codice = i + 6 < out.size() && esadecimale(out[i + 2]) && esadecimale(out[i + 3]) &&
                            esadecimale(out[i + 4]) && esadecimale(out[i + 5]) && out[i + 6] == u'_';
        if (codice) {
            out.insert(i, QStringLiteral("_x005F"));
            i += 6;
        }
    }
    return out;
}

namespace {

bool dentroFoglio(int riga, int colonna)
{
    return riga >= 1 && riga <= LXW_ROW_MAX && colonna >= 1 && colonna <= LXW_COL_MAX;
}

} // namespace

void FoglioXlsx::scrivi(int riga, int colonna, const QString &testo)
{
    if (!dentroFoglio(riga, colonna)) {
        cartella_.segnaErrore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        return;
    }
    const QByteArray utf8 = testoPerCartella(testo).toUtf8();
    if (utf8.isEmpty())
        return;
    cartella_.segnaErrore(xlsxwriter().scriviTesto(foglio_, lxw_row_t(riga - 1), lxw_col_t(colonna - 1),
                                                 utf8.constData(), nullptr));
}

void FoglioXlsx::scrivi(int riga, int colonna, double numero)
{
    if (!dentroFoglio(riga, colonna)) {
        cartella_.segnaErrore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        return;
    }
    // A number a workbook cannot hold (not a number, infinite) leaves its
    // cell empty rather than writing text no program reads back.
    if (!std::isfinite(numero))
        return;
    cartella_.segnaErrore(xlsxwriter().scriviNumero(foglio_, lxw_row_t(riga - 1), lxw_col_t(colonna - 1), numero,
                                                 nullptr));
}

void FoglioXlsx::scrivi(int riga, int colonna, const QDate &data)
{
    if (!dentroFoglio(riga, colonna)) {
        cartella_.segnaErrore(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        return;
    }
    if (!data.isValid())
        return;
    // A spreadsheet keeps a date as its day number counted from 30
    // December 1899, shown through a date format.
    const double giorno = double(QDate(1899, 12, 30).daysTo(data));
    cartella_.segnaErrore(xlsxwriter().scriviNumero(foglio_, lxw_row_t(riga - 1), lxw_col_t(colonna - 1), giorno,
                                                 cartella_.formatoData()));
}

lxw_format *CartellaXlsx::formatoData()
{
    if (!formatoData_ && cartella_) {
        formatoData_ = xlsxwriter().aggiungiFormato(cartella_);
        if (formatoData_)
            xlsxwriter().formatoNumero(formatoData_, "dd/mm/yyyy");
    }
    return formatoData_;
}

Result<std::unique_ptr<CartellaXlsx>> CartellaXlsx::crea(const QString &percorso)
{
    const QFileInfo destinazione(percorso);
    const QFileInfo cartella(destinazione.absolutePath());
    if (!cartella.isDir())
        return fail(QStringLiteral("La cartella %1 non esiste").arg(QDir::toNativeSeparators(cartella.filePath())),
                    Causa::IO);
    // The temporary name sits beside the target, so the final rename stays
    // on one file system and replaces the old file in one step.
    QTemporaryFile riserva(cartella.filePath() + QStringLiteral("/.") + destinazione.fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!xlsxwriter().pronta)
        return fail(QStringLiteral("Impossibile scrivere il file %1: la libreria libxlsxwriter non è disponibile")
                        .arg(QDir::toNativeSeparators(percorso)),
                    Causa::IO);
    riserva.setAutoRemove(false);
    if (!riserva.open())
        return fail(QStringLiteral("Impossibile scrivere nella cartella %1")
                        .arg(QDir::toNativeSeparators(cartella.filePath())),
                    Causa::IO);
    std::unique_ptr<CartellaXlsx> c(new CartellaXlsx);
    c->percorso_ = destinazione.absoluteFilePath();
    c->temporaneo_ = riserva.fileName();
    riserva.close();
    c->cartella_ = xlsxwriter().nuova(QFile::encodeName(c->temporaneo_).constData());
    if (!c->cartella_)
        return fail(testoErrore(LXW_ERROR_MEMORY_MALLOC_FAILED, percorso));
    return c;
}

CartellaXlsx::~CartellaXlsx()
{
    if (cartella_) {
        // Never finished: the library still owns its memory and the
        // temporary file; closing frees both, the file is then removed.
        xlsxwriter().chiudi(cartella_);
        QFile::remove(temporaneo_);
    }
}

FoglioXlsx *CartellaXlsx::aggiungiFoglio(const QString &nome)
{
    if (!cartella_)
        return nullptr;
    const QByteArray utf8 = nome.toUtf8();
    if (xlsxwriter().validaNomeFoglio(cartella_, utf8.constData()) != LXW_NO_ERROR)
        return nullptr;
    lxw_worksheet *foglio = xlsxwriter().aggiungiFoglio(cartella_, utf8.constData());
    if (!foglio)
        return nullptr;
    fogli_.push_back(std::unique_ptr<FoglioXlsx>(new FoglioXlsx(*this, foglio)));
    return fogli_.back().get();
}

void CartellaXlsx::segnaErrore(int codice)
{
    if (errore_ == LXW_NO_ERROR)
        errore_ = codice;
}

Status CartellaXlsx::chiudi()
{
    if (!cartella_)
        return fail(QStringLiteral("Il file %1 è già stato chiuso").arg(QDir::toNativeSeparators(percorso_)));
    if (fogli_.empty())
        aggiungiFoglio(QStringLiteral("Foglio1"));
    const lxw_error chiusura = xlsxwriter().chiudi(cartella_);
    cartella_ = nullptr;
    const lxw_error errore = errore_ != LXW_NO_ERROR ? lxw_error(errore_) : chiusura;
    if (errore != LXW_NO_ERROR) {
        QFile::remove(temporaneo_);
        return fail(testoErrore(errore, percorso_), Causa::IO);
    }
    if (std::rename(QFile::encodeName(temporaneo_).constData(), QFile::encodeName(percorso_).constData()) != 0) {
        QFile::remove(temporaneo_);
        return fail(testoErrore(LXW_ERROR_CREATING_XLSX_FILE, percorso_), Causa::IO);
    }
    return {};
}

} // namespace vesk
