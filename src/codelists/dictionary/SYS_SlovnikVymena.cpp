/*
 * Moves the translations of one language between the dictionary tables and an XML file. Export
 * builds the text from a query and ExportDoSuboru writes it; Import parses a file of the same
 * shape and passes its expressions one by one to ImportujVyraz, which saves them through
 * TSYS_SlovnikZaznam. The language code serves as an element name, so a file exported for one
 * language cannot be imported for another. Progress and results go to SYS_TeplomerForm, if there
 * is one, and to SYS_Error.
 */
#include "codelists/dictionary/SYS_SlovnikVymena.h"

#include "codelists/dictionary/SYS_SlovnikZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_XmlStrom.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

void Priebeh(const QString& sText, int nPozicia) {
  // Without a progress window the exchange runs on silently.
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetCaption(sText);
  SYS_TeplomerForm->SetPosition(nPozicia);
}

// One expression of the file: its translation saved through the expression's record.
void ImportujVyraz(TSYS_SlovnikZaznam& z, const TSYS_XmlUzol& v, const QString& sJazyk) {
  const TSYS_XmlUzol* pSK = v.Prve(S("SK"));
  if (!pSK)
    throw EKolmar(S("XML súbor musí povinne obsahovať položku SK !"));
  const TSYS_XmlUzol* pPreklad = v.Prve(sJazyk);
  if (!pPreklad)
    throw EKolmar(S("XML súbor musí povinne obsahovať položku ") + sJazyk + S(" !"));
  const QString& sVyraz = pSK->sText;
  SYS_Error->SetInfo(S("Import výrazu - SK: ") + Uvodzovky(sVyraz) + S(", ") + sJazyk + S(": ") +
                     Uvodzovky(pPreklad->sText));
  if (sVyraz.trimmed().isEmpty())
    throw EKolmar(S("Výraz v SK musí byť vždy vyplnený !"));
  // Upper and lower case and trailing spaces do not matter: "Dom " finds "dom". Among several
  // matches the lowest number wins, and no match leaves 0, which leads to a new record.
  const int nCislo = SYS_ConnectionForm->SQLConnect
                         .Value(S("SELECT cislo_subjektu FROM ksz.slovnik_hlavicka WHERE lower(rtrim(vyraz)) = "
                                  "lower(rtrim(:v)) ORDER BY cislo_subjektu LIMIT 1"),
                                {{S("v"), sVyraz}})
                         .toInt();
  bool bRiadok = false;
  if (nCislo > 0) {
    SYS_Error->SetWarning(S("Výraz ") + Uvodzovky(sVyraz) + S(" už existuje, preklad bude aktualizovaný !"));
    if (!z.FRetrieve(nCislo))
      throw EAbort();
    // The assignment inside the condition is intended: the loop stops with Polozka standing on the
    // line of the language, and bRiadok remembers whether one was found.
    for (z.Polozka.First(); !z.Polozka.Eof(); z.Polozka.Next())
      if ((bRiadok = z.PoleRiadku("jazyk").AsString().trimmed() == sJazyk))
        break;
    if (bRiadok)
      z.Polozka.Edit();
  } else {
    SYS_Error->SetInfo(S("Výraz ") + Uvodzovky(sVyraz) + S(" neexistuje, preklad bude založený ako nový záznam."));
    if (!z.FReset(TSYS_SlovnikZaznam::nZlozka))
      throw EAbort();
    // Cut to the size of the field; the translation below is treated the same way, so a longer
    // text is shortened and not refused.
    z.Pole("vyraz").SetAsString(sVyraz.left(z.Pole("vyraz").Size()));
  }
  // Reached by a new expression and by an existing one that lacks this language; both need a fresh
  // line before the values are set.
  if (!bRiadok && !z.FResetPolozka())
    throw EAbort();
  z.PoleRiadku("jazyk").SetAsString(sJazyk);
  z.PoleRiadku("preklad").SetAsString(pPreklad->sText.left(z.PoleRiadku("preklad").Size()));
  // Throwing makes the surrounding transaction fail, so Import reports this expression and goes on
  // to the next.
  if (!z.FUpdate(true))
    throw EKolmar(S("Chyba pri uložení výrazu !"));
  SYS_Error->SetInfo(S("Import výrazu bol úspešne vykonaný !"));
}

} // namespace

// The inner join leaves out expressions without a translation into the language, and one with two
// such lines is written twice. The elements nest as KOLMARX, SLOVNIK and VYRAZ, the last holding
// SK and the language, for instance EN; Import looks for the same names.
QByteArray TSYS_SlovnikVymena::Export(const QString& sJazyk) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT h.vyraz, p.preklad FROM ksz.slovnik_hlavicka h JOIN ksz.slovnik_polozka p ON p.cislo_subjektu = "
        "h.cislo_subjektu WHERE p.jazyk = :j ORDER BY h.vyraz, h.cislo_subjektu, p.riadok"),
      {{S("j"), sJazyk}});
  TSYS_XmlRiadky x(false, S("  "), S("KOLMARX"), {});
  x.Hlbka(1).Zaciatok(S("SLOVNIK"));
  for (int i = 0; i < r.RowCount(); ++i)
    x.Zaciatok(S("VYRAZ")).Prvok(S("SK"), r.AsString(i, 0)).Prvok(sJazyk, r.AsString(i, 1)).Koniec(S("VYRAZ"));
  x.Koniec(S("SLOVNIK"));
  return (x.Riadky().join(S("\r\n")) + S("\r\n")).toUtf8();
}

bool TSYS_SlovnikVymena::ExportDoSuboru(QString& sSubor, const QString& sJazyk) {
  TSYS_WaitCursor cursor;
  SYS_Error->SetInfo(S("Zahájenie exportu slovníka ..."));
  // The query and the writing of the file run inside one call, so a failure of either ends in the
  // same message. The first lambda passes the text of the cause on unchanged.
  if (!SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                            [&] { WriteRawFile(sSubor, Export(sJazyk)); })) {
    SYS_Error->SetFail(S("Export slovníka nebol úspešný !"));
    return false;
  }
  SYS_Error->SetInfo(S("Export slovníka do súboru ") + Uvodzovky(sSubor) + S(" bol úspešne vykonaný !"));
  return true;
}

void TSYS_SlovnikVymena::Import(const QString& sSuborIn, const QString& sJazyk) {
  TSYS_WaitCursor cursor;
  // Quotation marks around a pasted path are dropped, since the file would not be found with them.
  const QString sSubor = QString(sSuborIn).remove(u'"');
  SYS_Error->SetInfo(S("Zahájenie importu slovníka ..."));
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  Priebeh(S("Import slovníka ..."), 1);
  try {
    QFile f(sSubor);
    // isFile() also refuses a folder, which exists but cannot be imported.
    if (!QFileInfo(sSubor).isFile() || !f.open(QIODevice::ReadOnly))
      throw EKolmar(S("Súbor ") + Uvodzovky(sSubor) + S(" neexistuje, import bude prerušený !"));
    const QString sStruktura =
        S("Súbor ") + Uvodzovky(sSubor) + S(" obsahuje nesprávnu štruktúru pre import slovníka, funkcia bude prerušená !");
    TSYS_XmlUzol koren;
    try {
      // Only TDTD is turned into the message about a wrong structure; other exceptions go to the
      // outer handler with their own text.
      koren = TSYS_XmlUzol::Citaj(f.readAll(), sSubor);
    } catch (const TSYS_XmlUzol::TDTD&) {
      throw EKolmar(sStruktura);
    }
    const TSYS_XmlUzol* pKoren = koren.Prve(S("KOLMARX"));
    const TSYS_XmlUzol* pSlovnik = pKoren ? pKoren->Prve(S("SLOVNIK")) : nullptr;
    if (!pSlovnik)
      throw EKolmar(sStruktura);
    const QList<const TSYS_XmlUzol*> aVyrazy = pSlovnik->Vsetky(S("VYRAZ"));
    // One record is prepared here and reused for the expressions; ImportujVyraz reloads or resets
    // it before writing.
    TSYS_SlovnikZaznam z;
    z.nCislo_triedy = TSYS_SlovnikZaznam::nTrieda;
    z.Vytvor();
    const int n = int(aVyrazy.size());
    for (int i = 1; i <= n; ++i) {
      // Counting from 1 suits both the text and the percentage: the third of 8 gives 100.0 / 8 * 3
      // = 37.5, shown as 38. The list itself counts from 0, hence i - 1 below.
      Priebeh(S("Import výrazu - %1 z %2 ...").arg(i).arg(n), int(RoundHalfUp(100.0 / n * i)));
      // A transaction per expression: a failed one is reported, while those saved before it stay
      // and the loop continues.
      if (!SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                                [&] { ImportujVyraz(z, *aVyrazy[i - 1], sJazyk); }))
        SYS_Error->SetFail(S("Import výrazu nebol úspešný !"));
    }
    SYS_Error->SetInfo(S("Import slovníka zo súboru ") + Uvodzovky(sSubor) + S(" bol úspešne vykonaný !"));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(S("Import slovníka nebol úspešný !"));
  }
  // Reached after success and failure alike, because the handler above lets no exception out;
  // otherwise the progress would stay open.
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
}
