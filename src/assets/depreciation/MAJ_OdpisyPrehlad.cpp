/*
 * Lists the yearly depreciation rows and books the year's tax depreciation as one internal
 * document. The booking runs one way: SumyOdpisov adds up the cards, UlozDoklad turns each sum
 * into a document line, and Zauctuj runs the posting function on the saved document's number. The
 * helpers signal failure by throwing; FZauctovanieDanOdpisov turns that into SYS_Error messages
 * and ends the transaction. The origin written into the document is what ZauctovanyDoklad later
 * searches for, so both must use the same constant.
 */
#include "assets/depreciation/MAJ_OdpisyPrehlad.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "accounting/rules/UCT_StavJU.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "invoices/FNC_JUUctOdpisForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QAction>

namespace {

// The posting of the single-entry internal documents that needs no dialog.
constexpr int nFunkciaUctovania = 5202;
// The internal document of the year's tax depreciation is marked by this origin.
constexpr int nPovodOdpisov = -10;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The number of the year's booked depreciation document, empty when there is none.
QString ZauctovanyDoklad(int nRok) {
  // Matches on the origin mark and the year of the document's record, not on its text. If there
  // were several, the one with the lowest record number is reported.
  const TSYS_Result r =
      Work().Exec(QStringLiteral("SELECT trim(s.refer) FROM ksz.ju_interne_hlavicka h "
                                 "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                 "WHERE h.prv_doklad = :povod AND s.rok = :rok ORDER BY s.cislo_subjektu LIMIT 1"),
                  {{QStringLiteral("povod"), nPovodOdpisov}, {QStringLiteral("rok"), nRok}});
  return r.RowCount() > 0 ? r.AsString(0, 0) : QString();
}

// One future document line. The unit and the activity stay QVariant, so that a card without one
// passes its null on to the line instead of a 0.
struct TSumaOdpisov {
  Currency nOdpis;
  QVariant vUtvar, vOkruh;
};

// The year's tax depreciation of the cards registered up to the year and in use in
// it, by unit and activity in the order of their codes; sums of 0 left out.
std::vector<TSumaOdpisov> SumyOdpisov(int nRok) {
  // The amounts come from d_odpis on the cards, not from the rows of ksz.maj_odpisy. Two cards of
  // the same unit and activity with 120.00 and 80.00 give one line of 200.00. The condition from
  // KartyMajetkuRoka is spliced in as text, and its :rok is bound together with the statement. The
  // record numbers at the end of the sort settle ties between equal codes.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT sum(coalesce(k.d_odpis, 0))::numeric(19,4), k.utvar, k.okruh FROM ksz.maj_karty k "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "WHERE %1 "
                     "GROUP BY k.utvar, k.okruh "
                     "HAVING sum(coalesce(k.d_odpis, 0)) <> 0 "
                     "ORDER BY (SELECT u.refer FROM ksz.subjekty u WHERE u.cislo_subjektu = k.utvar), "
                     "(SELECT o.refer FROM ksz.subjekty o WHERE o.cislo_subjektu = k.okruh), k.utvar, k.okruh")
                 .arg(KartyMajetkuRoka(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral(":rok"))),
      {{QStringLiteral("rok"), nRok}});
  std::vector<TSumaOdpisov> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.push_back({r.AsCurrency(i, 0), r.Value(i, 1), r.Value(i, 2)});
  return a;
}

// Saves the document of the sums under expense kind nDruh; its number.
int UlozDoklad(int nRok, int nDruh, const std::vector<TSumaOdpisov>& aSumy) {
  const std::unique_ptr<TSYS_Zaznam> pDoklad = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
  // A cast to a reference throws when the created record is of another kind, so no null check
  // follows.
  auto& doklad = dynamic_cast<TSYS_DokladZaznam&>(*pDoklad);
  const QString sText = QStringLiteral("Odpis DM - %1").arg(nRok);
  if (!doklad.FReset(TUCT_JUInterneZaznam::nZlozka))
    throw EKolmar(QStringLiteral("Chyba pri uložení hlavičky interného dokladu !"));
  doklad.Pole("nazov").SetAsString(sText);
  doklad.Pole("datum").SetAsDate(SYS_Global->GetCurDate());
  // Without this mark ZauctovanyDoklad would not find the document, and the year could be booked
  // again.
  doklad.Pole("prv_doklad").SetAsInteger(nPovodOdpisov);
  // The header is saved before the first line is started; in the loop the same call saves the line
  // that FResetPolozka opened.
  if (!doklad.FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení hlavičky interného dokladu !"));
  for (const TSumaOdpisov& suma : aSumy) {
    if (!doklad.FResetPolozka())
      throw EKolmar(QStringLiteral("Chyba pri uložení položky interného dokladu !"));
    doklad.PoleRiadku("text_r").SetAsString(sText);
    doklad.PoleRiadku("operacia").SetAsString(QStringLiteral("-"));
    doklad.PoleRiadku("suma_r").SetAsCurrency(suma.nOdpis);
    doklad.PoleRiadku("suma_r_cm").SetAsCurrency(suma.nOdpis);
    // The expense kind chosen in the dialog goes on each line; only the amount, unit and activity
    // differ between lines.
    doklad.PoleRiadku("ucet").SetAsInteger(nDruh);
    doklad.PoleRiadku("utvar").SetValue(suma.vUtvar);
    doklad.PoleRiadku("okruh").SetValue(suma.vOkruh);
    if (!doklad.FUpdate(true))
      throw EKolmar(QStringLiteral("Chyba pri uložení položky interného dokladu !"));
  }
  return doklad.nCislo_subjektu;
}

// Posts document nDoklad by the internal documents' own posting.
void Zauctuj(int nDoklad) {
  std::unique_ptr<TSYS_PrehladGridForm> pFunkcia;
  // Declared after pFunkcia and therefore destroyed before it, also when one of the exceptions
  // below leaves the function.
  const TSYS_FunkciaUvolni uvolni(pFunkcia);
  if (!CreateFunkcia(TUCT_JUInterneZaznam::nTrieda, nFunkciaUctovania, pFunkcia, TUCT_JUInterneZaznam::nZlozka) ||
      !pFunkcia)
    throw EKolmar(QStringLiteral("Chyba pri vytvorení funkcie pre zaúčtovanie interného dokladu !"));
  // The posting gets a selection of exactly one document, so the list and its count are set
  // together.
  pFunkcia->aSubjekty = {nDoklad};
  pFunkcia->nPocetSub = 1;
  if (!pFunkcia->FRun())
    throw EKolmar(QStringLiteral("Zaúčtovanie interného dokladu daňových odpisov nebolo úspešné !"));
}

} // namespace

TMAJ_OdpisyPrehlad::TMAJ_OdpisyPrehlad() {
  setWindowTitle(QStringLiteral("Odpisy"));
  Vytvor(TMAJ_OdpisyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("karta_refer"), QStringLiteral("Karta"), 80)
             .Zoznam(QStringLiteral("karta_nazov"), QStringLiteral("Názov karty"), 200)
             .Zoznam(QStringLiteral("rok_vypoctu"), QStringLiteral("Rok"), 50)
             .Zoznam(QStringLiteral("zaccena"), QStringLiteral("DO - Zač. cena"), 90)
             .Zoznam(QStringLiteral("odpis"), QStringLiteral("DO - Odpis"), 90)
             .Zoznam(QStringLiteral("koncena"), QStringLiteral("DO - Kon. cena"), 90)
             .Zoznam(QStringLiteral("sadzba"), QStringLiteral("DO - Sadzba"), 70)
             .Zoznam(QStringLiteral("u_zaccena"), QStringLiteral("UO - Zač. cena"), 90)
             .Zoznam(QStringLiteral("u_odpis"), QStringLiteral("UO - Odpis"), 90)
             .Zoznam(QStringLiteral("u_koncena"), QStringLiteral("UO - Kon. cena"), 90)
             .Zoznam(QStringLiteral("u_pozn"), QStringLiteral("UO - Poznámka"), 150));
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaZauctovania, [this] { FZauctovanieDanOdpisov(); });
}

void TMAJ_OdpisyPrehlad::FZauctovanieDanOdpisov() {
  // Begun outside the try block: if this throws, the handler and FEndTransaction below are not
  // reached.
  SYS_ConnectionForm->FBeginTransaction();
  try {
    SYS_Error->SetInfo(QStringLiteral("Zahájenie zaúčtovania daňových odpisov ..."));
    // The year is part of the lock key: function 85 and year 2024 give 852024, so bookings of
    // different years do not wait for each other.
    const int nRok = SYS_Global->sRok.toInt();
    // Two users booking the same year: the second waits and then finds the first's document.
    Work().AdvisoryLock(TLockKind::YearJob, nFunkciaZauctovania * 10000 + nRok);
    // The sums are read from the cards as they stand, so booking goes on only when the year's flag
    // says the depreciation has been computed.
    if (SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis) != QLatin1String("A"))
      throw EKolmar(QStringLiteral("Nie sú vypočítané daňové odpisy za aktuálny rok !"));
    // Has to come after the lock; a search made before it could miss a document another user is
    // just saving.
    const QString sDoklad = ZauctovanyDoklad(nRok);
    if (!sDoklad.isEmpty())
      throw EKolmar(QStringLiteral("Daňové odpisy už boli zaúčtované do denníka pod číslom ") + sDoklad +
                    QStringLiteral(" !\r\rDoklad treba najprv vymazať."));
    // A parameter window of another type, or none, ends in the same message as a total that is not
    // above zero.
    auto* pDialog = dynamic_cast<TFNC_JUUctOdpisForm*>(frmParam.get());
    if (!pDialog || !(pDialog->nOdpis > Currency()))
      throw EKolmar(QStringLiteral("Celková suma vypočítaných daňových odpisov sa rovná nule !"));
    const int nDruh = pDialog->tblParams.FieldByName(QStringLiteral("DRUH")).AsInteger();
    // Evaluated from the inside out: the sums are read first, then the document is saved, then its
    // number is posted.
    Zauctuj(UlozDoklad(nRok, nDruh, SumyOdpisov(nRok)));
    SYS_Error->SetInfo(QStringLiteral("Zaúčtovanie daňových odpisov úspešne vykonané !"));
  } catch (...) {
    // The cause is reported first, then the general outcome. The exception goes no further, so
    // FEndTransaction below runs after a failure too.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(QStringLiteral("Zaúčtovanie daňových odpisov nebolo úspešné !"));
  }
  SYS_ConnectionForm->FEndTransaction();
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_OdpisyPrehlad);
