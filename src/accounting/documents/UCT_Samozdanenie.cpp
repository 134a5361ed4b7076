/*
 * Creates the input and output documents of a VAT self-assessment from one source document and
 * deletes the old ones chosen in the dialog, in a single transaction. SpustiSamozdanenie reads the
 * source once through Zdroj, then for each wanted side calls InternyDoklad in single-entry books
 * or DanovyDoklad otherwise. Both fill a record in the same order: FReset, header fields,
 * FResetPolozka, line fields, FUpdate. A step that returns false becomes an EKolmar, which undoes
 * what was done before it.
 */
#include "accounting/documents/UCT_Samozdanenie.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

constexpr int nTriedaFaktury = 32, nTriedaPokladne = 21;
// Class and folder numbers overlap: 40 is the folder of the input documents and also the class of
// the output ones, so the two constants must not be interchanged.
constexpr int nTriedaVstupu = 39, nZlozkaVstupu = 40, nTriedaVystupu = 40, nZlozkaVystupu = 41;
constexpr int nTriedaInterneho = 52, nZlozkaInterneho = 54;

// What the new documents take from the source: its code, partner and pairing symbol.
struct TZdroj {
  int nCislo = 0;
  QString sRefer, sParznak;
  int nPartner = 0;
};

TZdroj Zdroj(int nCislo) {
  TZdroj z{nCislo, GetReferSubjektu(nCislo), {}, 0};
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The class picks the header table: 21 reads the cash documents, 32 the received invoices, and
  // any other class falls to the advances table.
  const int nTrieda = GetTriedaSubjektu(nCislo);
  // A cash document has no pairing symbol of its own: its first line's stands for it.
  const TSYS_Result r = c.Exec(
      nTrieda == nTriedaPokladne
          ? QStringLiteral("SELECT coalesce(h.partner, 0), (SELECT p.parznak FROM ksz.pokladnicne_doklady_polozka p "
                           "WHERE p.cislo_subjektu = h.cislo_subjektu ORDER BY p.riadok LIMIT 1) "
                           "FROM ksz.pokladnicne_doklady_hlavicka h WHERE h.cislo_subjektu = :d")
      : nTrieda == nTriedaFaktury
          ? QStringLiteral("SELECT coalesce(partner, 0), parznak FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d")
          : QStringLiteral("SELECT coalesce(partner, 0), parznak FROM ksz.preddavky_hlavicka WHERE cislo_subjektu = :d"),
      {{QStringLiteral("d"), nCislo}});
  // Without a header row there is nothing to derive the new documents from, so the run stops
  // before anything is written.
  if (r.RowCount() == 0)
    throw EKolmar(QStringLiteral("Doklad č. %1 neexistuje !").arg(nCislo));
  // 0 stands for no partner; DanovyDoklad then leaves the partner field unset.
  z.nPartner = int(r.AsInteger(0, 0));
  z.sParznak = r.AsString(0, 1);
  return z;
}

// One side to be created: bVstup is true for input and false for output, nSadzba is the VAT code
// chosen for that side, and sRok is the year handed to both FReset and FUpdate.
struct TNovy {
  bool bVstup;
  int nSadzba;
  QDate dDatum;
  Currency nSuma;
  QString sRok;
};

// Creates the record in p when it is empty and returns it as a document with lines. p keeps the
// ownership, so it must outlive the returned reference. The cast is checked because a class may
// have a record without lines.
TSYS_DokladZaznam& Doklad(std::unique_ptr<TSYS_Zaznam>& p, int nTrieda) {
  if (!p)
    p = CreateTriedaZaznam(nTrieda);
  auto* d = dynamic_cast<TSYS_DokladZaznam*>(p.get());
  if (!d)
    throw EKolmar(QStringLiteral("Trieda č. %1 nemá doklad s riadkami !").arg(nTrieda));
  return *d;
}


// A VAT document of the side, one line of the base with the code and the template.
void DanovyDoklad(const TZdroj& z, const TNovy& n, int nKontacia) {
  std::unique_ptr<TSYS_Zaznam> p;
  TSYS_DokladZaznam& d = Doklad(p, n.bVstup ? nTriedaVstupu : nTriedaVystupu);
  // The source's code is trimmed first: "F12 " gives "F12 - DPH na vstupe".
  const QString sNazov = z.sRefer.trimmed() + (n.bVstup ? QStringLiteral(" - DPH na vstupe") : QStringLiteral(" - DPH na výstupe"));
  const QString sChyba = n.bVstup ? QStringLiteral("Uloženie vstupného daňového dokladu nebolo úspešné !")
                                  : QStringLiteral("Uloženie výstupného daňového dokladu nebolo úspešné !");
  if (!d.FReset(n.bVstup ? nZlozkaVstupu : nZlozkaVystupu, n.sRok))
    throw EKolmar(sChyba);
  d.Pole("nazov").SetAsString(sNazov);
  if (z.nPartner > 0)
    d.Pole("partner").SetAsInteger(z.nPartner);
  d.Pole("parznak").SetAsString(z.sParznak);
  d.Pole("datum").SetAsDate(n.dDatum);
  // Ties the new document to its source; the internal document does this through prv_doklad
  // instead.
  d.Pole("suv_doklad").SetAsInteger(z.nCislo);
  if (!d.FResetPolozka())
    throw EKolmar(sChyba);
  d.PoleRiadku("text_r").SetAsString(sNazov);
  d.PoleRiadku("sadzba").SetAsInteger(n.nSadzba);
  // Written on both sides here, with an empty text for output; InternyDoklad leaves the field
  // alone on output.
  d.PoleRiadku("odsek").SetAsString(n.bVstup ? QStringLiteral("1") : QString());
  // The same amount goes into both currency fields; no exchange rate is applied.
  d.PoleRiadku("suma_r").SetAsCurrency(n.nSuma);
  d.PoleRiadku("suma_r_cm").SetAsCurrency(n.nSuma);
  // A template number of 0 or less counts as none, and the line keeps what FResetPolozka gave it.
  if (nKontacia > 0)
    d.PoleRiadku("kontacia").SetAsInteger(nKontacia);
  if (!d.FUpdate(true, n.sRok))
    throw EKolmar(sChyba);
}

// An internal document of the single-entry books for the side: an extraordinary
// direct expense (input) or income (output) on the year's VAT kind.
void InternyDoklad(const TZdroj& z, const TNovy& n) {
  // Declared before d, for d refers to the record that p owns until the function ends.
  std::unique_ptr<TSYS_Zaznam> p;
  TSYS_DokladZaznam& d = Doklad(p, nTriedaInterneho);
  const QString sNazov = z.sRefer.trimmed() + (n.bVstup ? QStringLiteral(" - DPH na vstupe") : QStringLiteral(" - DPH na výstupe"));
  const QString sChyba = QStringLiteral("Uloženie interného dokladu nebolo úspešné !");
  if (!d.FReset(nZlozkaInterneho, n.sRok))
    throw EKolmar(sChyba);
  d.Pole("nazov").SetAsString(sNazov);
  d.Pole("datum").SetAsDate(n.dDatum);
  d.Pole("prv_doklad").SetAsInteger(z.nCislo);
  if (!d.FResetPolozka())
    throw EKolmar(sChyba);
  d.PoleRiadku("text_r").SetAsString(sNazov);
  d.PoleRiadku("mimoriadny").SetAsString(QStringLiteral("A"));
  // The sign tells the sides apart, since the amount itself is written unchanged: minus for input
  // as an expense, plus for output as an income.
  d.PoleRiadku("operacia").SetAsString(n.bVstup ? QStringLiteral("-") : QStringLiteral("+"));
  d.PoleRiadku("sadzba").SetAsInteger(n.nSadzba);
  if (n.bVstup)
    d.PoleRiadku("odsek").SetAsString(QStringLiteral("1"));
  d.PoleRiadku("suma_r").SetAsCurrency(n.nSuma);
  d.PoleRiadku("suma_r_cm").SetAsCurrency(n.nSuma);
  d.PoleRiadku("ucet").SetAsInteger(GetDruhPVPreDPH(n.bVstup ? QStringLiteral("V") : QStringLiteral("Y")));
  if (!d.FUpdate(true, n.sRok))
    throw EKolmar(sChyba);
}

// Through the overview of its class, whose guards refuse a posted document or one in
// a closed VAT period.
bool Vymaz(int nCislo) { return CreatePrehladTriedy(GetTriedaSubjektu(nCislo))->FDelete(nCislo); }

} // namespace

void SpustiSamozdanenie(TSYS_PrehladGridForm& prehlad) {
  // Thrown before the transaction starts, so this one reaches the caller directly.
  if (!prehlad.frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const TSYS_DataSet& par = prehlad.frmParam->tblParams;
  const auto b = [&par](const char* s) { return par.FieldByName(s).AsBoolean(); };
  const auto n = [&par](const char* s) { return par.FieldByName(s).AsInteger(); };
  // Takes the first positive number among the marked documents and ignores the others; with none,
  // 0 remains.
  int nZdroj = 0;
  for (int nCislo : prehlad.aSubjekty)
    if (nCislo > 0) {
      nZdroj = nCislo;
      break;
    }
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) { return sPricina; },
      [&] {
        const TZdroj z = Zdroj(nZdroj);
        // Example: in working year 2025 a received invoice with the dialog date 31 December 2024
        // gets documents of 2024, while a cash document with the same date gets them in 2025.
        const QDate dDatum = par.FieldByName(QStringLiteral("DATUM")).AsDate();
        // A received invoice's documents belong to the year of their date.
        const QString sRok = GetTriedaSubjektu(nZdroj) == nTriedaFaktury ? QString::number(dDatum.year())
                                                                         : SYS_Global->sRok;
        const Currency nSuma = par.FieldByName(QStringLiteral("SUMA")).AsCurrency();
        const int nKontacia = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("KONT_SAMO"));
        const bool bJU = SYS_Global->IsJU();
        // Input comes first, then output; a side whose flag is off is skipped without affecting
        // the other.
        for (const bool bVstup : {true, false}) {
          if (!b(bVstup ? "VST_VYTVORIT" : "VYS_VYTVORIT"))
            continue;
          const TNovy novy{bVstup, n(bVstup ? "SADZBA_VST" : "SADZBA_VYS"), dDatum, nSuma, sRok};
          bJU ? InternyDoklad(z, novy) : DanovyDoklad(z, novy, nKontacia);
        }
        // The deletions follow the creation. Vymaz is called only when its flag is set, and a
        // refusal also takes back the documents just created above.
        if (b("VST_ZRUSIT") && !Vymaz(n("DOKL_VST")))
          throw EKolmar(QStringLiteral("Vymazanie vstupného daňového dokladu nebolo úspešné !"));
        if (b("VYS_ZRUSIT") && !Vymaz(n("DOKL_VYS")))
          throw EKolmar(QStringLiteral("Vymazanie výstupného daňového dokladu nebolo úspešné !"));
      });
}
