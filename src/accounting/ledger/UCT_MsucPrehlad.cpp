/*
 * Shows the year's ledger and runs the functions registered on it. The take-over of opening
 * balances turns last year's invoices into ledger rows, the check compares the two sides of the
 * opening balance, and the clean-up deletes rows without any amount. These three run inside
 * RunInTransaction, where an exception leads to the roll-back and to the texts of SummaryFail. The
 * year comes from SYS_Global throughout, and the rows taken over are written through the ledger
 * record, not by direct SQL.
 */
#include "accounting/ledger/UCT_MsucPrehlad.h"

#include "accounting/ledger/UCT_KonfPrenos.h"
#include "accounting/ledger/UCT_MsucZaznam.h"
#include "accounting/ledger/UCT_NastavenieOkien.h"
#include "accounting/ledger/UCT_OtvorenieRoka.h"
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "accounting/rules/UCT_KontrolaObdobia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QAction>

namespace {

// FReset takes this folder number for a new row, while CreateTriedaZaznam takes the record class
// below; the two are not interchangeable.
constexpr int nZlozkaMsuc = 24;
constexpr int nTriedaMsuc = 25;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
int Rok() { return SYS_Global->sRok.toInt(); }

const char* const aMesiace[] = {"január", "február", "marec",     "apríl",   "máj",      "jún",
                                "júl",    "august",  "september", "október", "november", "december"};

// The handler's failure: the cause, then its own summary; the transaction rolls back.
TSYS_ConnectionForm::TFailText SummaryFail(const QString& sSuhrn) {
  // The summary is captured by value because the function runs long after SummaryFail has
  // returned. It reports the cause itself and hands back the summary as the next text.
  return [sSuhrn](const QString& sCause) {
    SYS_Error->SetFail(sCause);
    return sSuhrn;
  };
}

// The opening balances of one side: one ledger row per invoice of table sTabulka of
// the previous year on account nUcet, its unpaid amount added to sPole. Advance
// invoices (typ "Z") are no receivables or payables: nothing of them was posted.
void PrevezmiFaktury(TSYS_Zaznam& riadok, const QString& sTabulka, int nUcet, const QString& sPole) {
  // The year's invoices in one statement, only the four values the balances need.
  const TSYS_Result faktury = Work().Exec(
      QStringLiteral("SELECT f.cislo_subjektu, coalesce(f.partner, 0), coalesce(rtrim(f.parznak), ''), "
                     "coalesce(f.neuhr_suma, 0) FROM %1 f JOIN ksz.subjekty s ON s.cislo_subjektu = f.cislo_subjektu "
                     "WHERE s.rok = :rok AND f.typ IS DISTINCT FROM 'Z' ORDER BY f.cislo_subjektu")
          .arg(sTabulka),
      {{QStringLiteral("rok"), Rok() - 1}});
  const int n = faktury.RowCount();
  // One search, one read or reset and one write per invoice, all through the same record object.
  // An invoice with nothing unpaid is not skipped: it gets a row with a zero amount.
  for (int i = 0; i < n; ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, n);
    // A missing partner arrives as 0 and a missing pairing symbol as an empty text. The search
    // below maps the ledger's nulls the same way, so missing values match each other, which a
    // plain comparison with null would not do.
    const int nFaktura = faktury.Value(i, 0).toInt(), nPartner = faktury.Value(i, 1).toInt();
    const QString sParznak = faktury.AsString(i, 2);
    // A search of the ledger row by its combination; the row itself the record reads.
    const QVariant nRiadok = Work().Value(
        QStringLiteral("SELECT m.cislo_subjektu FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                       "WHERE s.rok = :rok AND coalesce(m.ucet, 0) = :ucet AND coalesce(m.partner, 0) = :partner "
                       "AND coalesce(rtrim(m.parznak), '') = :parznak AND coalesce(m.doklad, 0) = :doklad "
                       "ORDER BY m.cislo_subjektu LIMIT 1"),
        {{QStringLiteral("rok"), Rok()},
         {QStringLiteral("ucet"), nUcet},
         {QStringLiteral("partner"), nPartner},
         {QStringLiteral("parznak"), sParznak},
         {QStringLiteral("doklad"), nFaktura}});
    // An invalid and a null answer both mean that no ledger row has this combination yet.
    const bool bNovy = !nRiadok.isValid() || nRiadok.isNull();
    // A new row is started in the ledger folder, an existing one is read by its key. The record is
    // reused, so one of the two must succeed before any field is set, or the previous invoice's
    // values could be written again.
    if (bNovy ? !riadok.FReset(nZlozkaMsuc) : !riadok.FRetrieve(nRiadok.toInt()))
      throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
    TSYS_DataSet& h = riadok.Hlavicka;
    // A row that was read must be put into editing before its fields are changed.
    if (!bNovy)
      h.Edit();
    h.FieldByName(QStringLiteral("ucet")).SetAsInteger(nUcet);
    h.FieldByName(QStringLiteral("partner")).SetAsInteger(nPartner);
    h.FieldByName(QStringLiteral("parznak")).SetAsString(sParznak);
    h.FieldByName(QStringLiteral("doklad")).SetAsInteger(nFaktura);
    TSYS_Field& suma = h.FieldByName(sPole);
    // Adds to what an existing row holds: 120.50 there and 30.00 unpaid give 150.50. A new row
    // starts from zero and its field is not read. Because of the addition a second run would count
    // the invoice twice, which UzPrevzaty prevents.
    suma.SetAsCurrency((bNovy ? Currency() : suma.AsCurrency()) + faktury.AsCurrency(i, 3));
    // Throwing ends the whole take-over, so the rows of earlier invoices are rolled back with this
    // one.
    if (!riadok.FUpdate(true))
      throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
  }
}

// Rows that an earlier run made: an opening balance on the customers (suppliers)
// account kept for an invoice of the previous year.
bool UzPrevzaty(int nUcetOdb, int nUcetDod) {
  // A count over the year's ledger, not a record.
  return Work()
             .Value(QStringLiteral(
                        "SELECT count(*) FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                        "JOIN ksz.subjekty f ON f.cislo_subjektu = m.doklad AND f.rok = :predch "
                        "WHERE s.rok = :rok AND ("
                        "(m.ucet = :odb AND m.md_poc IS NOT NULL AND "
                        "EXISTS (SELECT 1 FROM ksz.pohladavky_hlavicka p WHERE p.cislo_subjektu = m.doklad)) OR "
                        "(m.ucet = :dod AND m.dal_poc IS NOT NULL AND "
                        "EXISTS (SELECT 1 FROM ksz.zavazky_hlavicka z WHERE z.cislo_subjektu = m.doklad)))"),
                    {{QStringLiteral("rok"), Rok()},
                     {QStringLiteral("predch"), Rok() - 1},
                     {QStringLiteral("odb"), nUcetOdb},
                     {QStringLiteral("dod"), nUcetDod}})
             .toLongLong() > 0;
}

} // namespace

// Sets up the columns first and then ties each function number to its handler. The handlers run
// later, on request.
TUCT_MsucPrehlad::TUCT_MsucPrehlad() {
  TSYS_ZaznamPopis popis = TUCT_MsucZaznam::PopisTriedy();
  popis.Zoznam(QStringLiteral("refer"), QStringLiteral("Položka"), 80)
      .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 70)
      .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
      .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60)
      .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 70)
      .Zoznam(QStringLiteral("parznak"), QStringLiteral("Pár. znak"), 80)
      .Zoznam(QStringLiteral("pracovnik_refer"), QStringLiteral("Pracovník"), 70)
      .Zoznam(QStringLiteral("stroj_refer"), QStringLiteral("Stroj"), 60)
      .Zoznam(QStringLiteral("skpmat_refer"), QStringLiteral("Skp. mat."), 60)
      .Zoznam(QStringLiteral("doklad_refer"), QStringLiteral("Doklad"), 80);
  // Each side gets 14 columns: the opening balance, twelve months and the closing balance in bold,
  // all debit columns before the credit ones. For "md" and n = 3 the field is md3 and the heading
  // "MD marec".
  for (const char* sStrana : {"md", "dal"}) {
    const QString s = QString::fromLatin1(sStrana), sNadpis = s.toUpper() + QLatin1Char(' ');
    popis.Zoznam(s + QStringLiteral("_poc"), sNadpis + QStringLiteral("poč. stav"), 90);
    for (int n = 1; n <= 12; ++n)
      popis.Zoznam(s + QString::number(n), sNadpis + QString::fromUtf8(aMesiace[n - 1]), 90);
    popis.Zoznam(s, sNadpis + QStringLiteral("kon. stav"), 90).Tucny();
  }
  Vytvor(popis);

  // frmParam is read when the function runs, not when it is registered. The raw pointer passes no
  // ownership.
  RegisterFunkcia(TUCT_PrevzatiePohybov::nFunkcia, [this] { TUCT_PrevzatiePohybov::FPrevzatiePohybov(frmParam.get()); });
  RegisterFunkcia(nFunkciaPocStav, [this] { FPrevzatiePocStavu(); });
  RegisterFunkcia(nFunkciaKontrola, [this] { FKontrolaHlavnejKnihy(); });
  // This handler and the next one use nothing of the overview, so they capture nothing.
  RegisterFunkcia(nFunkciaOtvorenie, [] { OtvorNovyRok(); });
  RegisterFunkcia(nFunkciaNastavenieOkien, [] { FNastavenieOkien(); });
  RegisterFunkcia(nFunkciaUprava, [this] { FUpravaHlavnejKnihy(); });
}

bool TUCT_MsucPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  // The base class loads first and its result is returned unchanged. The two actions are set even
  // when loading failed, and again on each load, so they follow a closing that has moved on.
  const bool bOk = TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
  // Opening balances are typed only while the previous year's closing stands at step 7.
  const bool bKrok7 = TUCT_MsucZaznam::JeKrok7();
  mniNovy->setEnabled(bKrok7);
  mniVymaz->setEnabled(bKrok7);
  return bOk;
}

// The checks come before the first write: the closing step, the two accounts, then whether the
// take-over has already been done. Failing any of them throws, and the ledger stays as it was.
void TUCT_MsucPrehlad::FPrevzatiePocStavu() {
  SYS_ConnectionForm->RunInTransaction(SummaryFail(QStringLiteral("Prevzatie počiatočného stavu nebolo úspešné !")), [&] {
    // One record serves both calls of PrevezmiFaktury and is freed when the function ends.
    const std::unique_ptr<TSYS_Zaznam> pRiadok = CreateTriedaZaznam(nTriedaMsuc);
    SYS_Error->SetInfo(QStringLiteral("Zahájenie prevzatia počiatočného stavu ..."));
    const TSYS_Teplomer teplomer(QStringLiteral("Prevzatie počiatočného stavu ..."));
    // Asked here again, because the state of the menu items dates from the last load and does not
    // bar this function.
    if (!TUCT_MsucZaznam::JeKrok7())
      throw EKolmar(QStringLiteral("Stav účtov (počiatočný stav) je možné upravovať len v 7. kroku ročnej uzávierky "
                                   "predchádzajúceho roka !"));
    // The customers and suppliers accounts are those of the current year, although the invoices
    // come from the year before.
    const int nUcetOdb = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("UCET_ODB"));
    const int nUcetDod = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("UCET_DOD"));
    // Needed because the amounts are added to existing rows: without this stop an invoice with
    // 30.00 unpaid would stand at 60.00 after a second run.
    if (UzPrevzaty(nUcetOdb, nUcetDod))
      throw EKolmar(QStringLiteral("Počiatočný stav pohľadávok a záväzkov už bol prevzatý !"));
    // Receivables go to the debit opening balance of the customers account, payables to the credit
    // one of the suppliers account. Both share the transaction, so a failure in the second undoes
    // the first.
    PrevezmiFaktury(*pRiadok, QStringLiteral("ksz.pohladavky_hlavicka"), nUcetOdb, QStringLiteral("md_poc"));
    PrevezmiFaktury(*pRiadok, QStringLiteral("ksz.zavazky_hlavicka"), nUcetDod, QStringLiteral("dal_poc"));
    SYS_Error->SetInfo(QStringLiteral("Prevzatie počiatočného stavu bolo úspešne vykonané !"));
  });
}

void TUCT_MsucPrehlad::FKontrolaHlavnejKnihy() {
  // There may be no parameter form, so it is tested before use.
  if (frmParam)
    frmParam->bShowNoError = true;
  SYS_ConnectionForm->RunInTransaction(SummaryFail(QStringLiteral("Kontrola nebola úspešná !")), [] {
    SYS_Error->SetInfo(QStringLiteral("Zahájenie kontroly ..."));
    Currency nMD, nDal;
    // The call fills both sums and says whether they balance.
    const bool bVyvazena = GetPocStavUctov(SYS_Global->sRok, nMD, nDal);
    // Tested before the answer is used, since after a failed read the sums say nothing about the
    // ledger. Otherwise a read error could be shown as an unbalanced ledger.
    if (SYS_Error->Failed())
      throw EKolmar(QStringLiteral("Chyba pri načítaní počiatočného stavu účtov !"));
    const QString sText = QStringLiteral("Počiatočný stav roka: \rMD k 1.1.  : ") + FormatCurr(QStringLiteral("#,##0.00"), nMD) +
                          QStringLiteral("\rDAL k 1.1. : ") + FormatCurr(QStringLiteral("#,##0.00"), nDal) +
                          QLatin1Char('\r');
    // Both outcomes show the same two sums; they differ in the verdict and in whether it is set as
    // information or as a failure.
    if (bVyvazena) {
      SYS_Error->SetInfo(sText + QStringLiteral("Hlavná kniha je vyvážená !"));
      SYS_Error->SetInfo(QStringLiteral("Kontrola bola úspešne vykonaná !"));
      return;
    }
    // An unbalanced ledger is a finding, not an exception, so the closing line is written here
    // directly instead of coming from SummaryFail.
    SYS_Error->SetFail(sText + QStringLiteral("Hlavná kniha nie je vyvážená !"));
    SYS_Error->SetFail(QStringLiteral("Kontrola nebola úspešná !"));
  });
}

// Deletes the year's ledger rows that hold no amount at all and reports the row counts before and
// after. The order matters: period check, lock and first count, deletion, second count.
void TUCT_MsucPrehlad::FUpravaHlavnejKnihy() {
  if (frmParam)
    frmParam->bShowNoError = true;
  const TSYS_WaitCursor cursor;
  SYS_ConnectionForm->RunInTransaction(SummaryFail(QStringLiteral("Úprava hlavnej knihy nebola úspešná !")), [] {
    SYS_Error->SetInfo(QStringLiteral("Zahájenie úpravy hlavnej knihy ..."));
    const TSYS_Teplomer teplomer(QStringLiteral("Úprava hlavnej knihy ..."));
    teplomer.Pozicia(1);
    // Comes before the lock and the deletion, so an exception from it leaves the rows untouched.
    KontrolaObdobia(QStringLiteral("úprava hlavnej knihy"));
    const int nRok = Rok();
    // The same year parameter is used by all three statements, so the counts and the deletion
    // cover the same rows.
    const TSYS_Params rok{{QStringLiteral("rok"), nRok}};
    // The counts and the removal work on the year's ledger as a whole, not record by record.
    // The year's rows locked before anything is chosen: a take-over of the year waits.
    const qint64 nPred =
        Work().Value(QStringLiteral("SELECT count(*) FROM (SELECT m.cislo_subjektu FROM ksz.msuc m JOIN ksz.subjekty s "
                                    "ON s.cislo_subjektu = m.cislo_subjektu WHERE s.rok = :rok FOR UPDATE OF m) l"),
                     rok)
            .toLongLong();
    // Null and zero count alike. All 28 amounts must be zero, not just the totals: a row with 50
    // in md1 and -50 in md2 may total 0 but still shows movements, and it stays.
    QString sNulovy = QStringLiteral("coalesce(m.md_poc, 0) = 0 AND coalesce(m.dal_poc, 0) = 0 AND "
                                     "coalesce(m.md, 0) = 0 AND coalesce(m.dal, 0) = 0");
    // The marker stands twice in the text and one arg() fills both: n = 3 adds the conditions on
    // md3 and dal3.
    for (int n = 1; n <= 12; ++n)
      sNulovy += QStringLiteral(" AND coalesce(m.md%1, 0) = 0 AND coalesce(m.dal%1, 0) = 0").arg(n);
    // The register rows go in the same statement, after their ledger rows.
    Work().Exec(QStringLiteral("WITH d AS (DELETE FROM ksz.msuc m USING ksz.subjekty s WHERE s.cislo_subjektu = "
                               "m.cislo_subjektu AND s.rok = :rok AND ") +
                    sNulovy +
                    QStringLiteral(" RETURNING m.cislo_subjektu) "
                                   "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM d)"),
                rok);
    teplomer.Pozicia(100);
    // Counted inside the same transaction, so it already sees the deletion. With 120 rows before
    // and 95 after, 25 were removed.
    const qint64 nPo = Work()
                           .Value(QStringLiteral("SELECT count(*) FROM ksz.msuc m JOIN ksz.subjekty s ON "
                                                 "s.cislo_subjektu = m.cislo_subjektu WHERE s.rok = :rok"),
                                  rok)
                           .toLongLong();
    // Both counts are numbers of ledger rows of the year, whatever movements the rows stand for.
    SYS_Error->SetInfo(QStringLiteral("Počet pohybov PRED úpravou: %1").arg(nPred));
    SYS_Error->SetInfo(QStringLiteral("Počet pohybov PO úprave: %1").arg(nPo));
    SYS_Error->SetInfo(QStringLiteral("Úprava hlavnej knihy bola úspešne vykonaná !"));
  });
}

// Passes on the result of the carry-over. Neither this method nor the next opens a transaction, so
// when one returns false the rows copied up to then remain until the caller rolls back.
bool TUCT_MsucPrehlad::FKopirujKonfVysSuv() { return TUCT_KonfPrenos::FKopirujKonfVysSuv(); }

bool TUCT_MsucPrehlad::FKopirujKonfZavierky() { return TUCT_KonfPrenos::FKopirujKonfZavierky(); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_MsucPrehlad);
