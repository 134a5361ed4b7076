/*
 * Lists the stock cards and runs the closing of the opening balance, the yearly closing and the
 * change of a card. The constructor registers these functions; the last two read their choices
 * from the dialog in frmParam. Both closings run inside Funkcia, so their steps share one
 * transaction. They move the SKLAD state of a year from "1", opening balance open, through "2",
 * opening balance closed, to "3", year closed, and test the state before they change anything.
 */
#include "warehouse/cards/SKL_KartyPrehlad.h"

#include "warehouse/cards/FNC_SklRokUzavForm.h"
#include "warehouse/cards/FNC_SklZmenaKartyForm.h"
#include "warehouse/cards/SKL_KartyZaznam.h"
#include "warehouse/SKL_SkladRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QAction>
#include <QCheckBox>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
constexpr int nZlozkaKariet = 708;
const QString sStyri = QStringLiteral(",0.0000");

TSYS_Connection& Praca() { return SYS_ConnectionForm->SQLConnect; }

// Runs fTelo in one transaction; a failure reports its cause, then sNeuspech.
bool Funkcia(const QString& sNeuspech, const std::function<void()>& fTelo) {
  TSYS_WaitCursor kurzor;
  // The body signals failure by throwing; the cause is passed on unchanged and the general message
  // follows it.
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, fTelo);
  if (!bOk)
    SYS_Error->SetFail(sNeuspech);
  return bOk;
}

// Card number i of n of year nRok carried into the next year through the card's record.
void PrenesKartu(TSKL_KartyZaznam& k, const TSYS_Result& karty, int i, int nRok) {
  const QString sRok = QString::number(nRok + 1);
  // The same record object serves all cards, so it is reset before each one to start a new card in
  // the new year.
  if (!k.FReset(nZlozkaKariet, sRok))
    throw EKolmar(S("Chyba pri uložení karty skladu počiatočného stavu !"));
  // These names must also be columns of the SELECT in UzavierkaSkladu; a field to be carried over
  // has to be added in both places.
  for (const char* s : {"refer", "nazov", "sklad", "material", "mnozstvo", "mj", "jedn_cena", "cena", "sadzba_dane",
                        "min_poc", "max_poc", "krit_poc", "pred_cena", "prirazka"})
    k.Pole(s).SetValue(karty.Value(i, karty.Column(QLatin1String(s))));
  // The final quantity of the old year is also the opening quantity of the new one: a card ending
  // with 12.5 starts with 12.5 in both mnozstvo and mnozstvo_11.
  k.Pole("mnozstvo_11").SetValue(karty.Value(i, karty.Column(QStringLiteral("mnozstvo"))));
  if (!k.FUpdate(true, sRok))
    throw EKolmar(S("Chyba pri uložení karty skladu počiatočného stavu !"));
}

} // namespace

TSKL_KartyPrehlad::TSKL_KartyPrehlad() {
  Vytvor(TSKL_KartyZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Interné číslo"), 90)
             .Zoznam(S("sklad_refer"), S("Sklad"), 60)
             .Zoznam(S("material_refer"), S("Materiál"), 110)
             .Zoznam(S("material_nazov"), S("Názov materiálu"), 200)
             .Zoznam(S("mnozstvo"), S("Množstvo"), 90)
             .Format(sStyri)
             .Zoznam(S("mnozstvo_11"), S("Množstvo k 1.1."), 90)
             .Format(sStyri)
             .Zoznam(S("mj_nazov"), S("MJ"), 40)
             .Zoznam(S("jedn_cena"), S("Jedn. cena"), 90)
             .Format(sStyri)
             .Zoznam(S("cena"), S("Cena"), 90)
             .Suma()
             .Zoznam(S("sadzba_dane_nazov"), S("Sadzba dane"), 150));
  RegisterFunkcia(nFunkciaPocStav, [] { UzavierkaPocStavu(); });
  RegisterFunkcia(nFunkciaUzavierka, [this] { FUzavierkaSkladu(); });
  RegisterFunkcia(nFunkciaZmena, [this] { FZmenaKarty(); });
}

// Cards are created and deleted by hand only while the opening balance is open: the
// state is read when the list opens, not when the window is made (an overview is
// made before any session too).
bool TSKL_KartyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  const bool bPociatocny = TSKL_KartyZaznam::PociatocnyStav();
  mniNovy->setEnabled(bPociatocny);
  mniVymaz->setEnabled(bPociatocny);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

void TSKL_KartyPrehlad::FUzavierkaPocStavu() { UzavierkaPocStavu(); }

void TSKL_KartyPrehlad::FUzavierkaSkladu() {
  // The choice exists only in this function's own dialog. With no dialog or one of another type
  // the cast gives null and the closing is not started.
  auto* p = dynamic_cast<TFNC_SklRokUzavForm*>(frmParam.get());
  if (!p)
    throw EKolmar(S("Objekt nie je implementovaný !"));
  UzavierkaSkladu(p->chkVymaz->isChecked());
}

bool TSKL_KartyPrehlad::UzavierkaPocStavu() {
  SYS_Error->SetInfo(S("Zahájenie uzávierky počiatočného stavu skladu ..."));
  return Funkcia(S("Uzávierka počiatočného stavu skladu nebola úspešná !"), [] {
    const int nRok = SYS_Global->sRok.toInt();
    // value(0) yields an empty string if the list is empty, so a year without a state is refused
    // as well.
    if (StavySkladu(nRok, nRok, true).value(0) != QLatin1String("1"))
      throw EKolmar(S("Počiatočný stav skladu je už uzavretý !"));
    SYS_Global->SetUzavVar(QStringLiteral("SKLAD"), QStringLiteral("2"));
    // SetUzavVar reports failure through SYS_Error, so it is turned into an exception here;
    // otherwise the transaction would count as successful.
    if (SYS_Error->Failed())
      throw EAbort();
    SYS_Error->SetInfo(S("Uzávierka počiatočného stavu skladu bola úspešne vykonaná !"));
  });
}

bool TSKL_KartyPrehlad::UzavierkaSkladu(bool bVymaz) {
  SYS_Error->SetInfo(S("Zahájenie uzávierky skladu ..."));
  TSYS_Teplomer teplomer(S("Uzávierka skladu ..."));
  TSYS_Teplomer::Pozicia(1);
  return Funkcia(S("Uzávierka skladu nebola úspešná !"), [&] {
    const int nRok = SYS_Global->sRok.toInt();
    // Index 0 is the previous year and index 1 the one being closed: for 2024 they are the states
    // of 2023 and 2024. Closing needs "3" in the first and neither "1" nor "3" in the second.
    const QList<QString> aStavy = StavySkladu(nRok - 1, nRok, true);
    if (aStavy[1] == QLatin1String("1"))
      throw EKolmar(S("Počiatočný stav skladu ešte nie je uzavretý !"));
    if (aStavy[1] == QLatin1String("3"))
      throw EKolmar(S("Rok \"") + SYS_Global->sRok + S("\" skladu je už uzavretý !"));
    if (aStavy[0] != QLatin1String("3"))
      throw EKolmar(S("Predchádzajúci rok skladu nie je uzavretý, ročná uzávierka skladu nie je povolená !"));
    // Requires a later year to exist, as the cards are written into it. FOR UPDATE holds those
    // year rows locked until the transaction ends.
    if (Praca()
            .Exec(QStringLiteral("SELECT rok FROM ksz.lokal_param WHERE rok > :rok FOR UPDATE"),
                  {{QStringLiteral("rok"), nRok}})
            .RowCount() == 0)
      throw EKolmar(S("Pred uzávierkou modulu treba otvoriť nový rok v systéme !"));
    // With bVymaz set, cards whose quantity is 0 or NULL are not carried over, while a negative
    // quantity still is. Without it every card of the year goes. The old year's cards themselves
    // are not deleted here.
    const TSYS_Result karty = Praca().Exec(
        QStringLiteral("SELECT s.refer, s.nazov, k.sklad, k.material, k.mnozstvo, k.mj, k.jedn_cena, k.cena, "
                       "k.sadzba_dane, k.min_poc, k.max_poc, k.krit_poc, k.pred_cena, k.prirazka "
                       "FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                       "WHERE s.rok = :rok AND (NOT CAST(:vymaz AS boolean) OR coalesce(k.mnozstvo, 0) <> 0) "
                       "ORDER BY s.refer, s.cislo_subjektu"),
        {{QStringLiteral("rok"), nRok}, {QStringLiteral("vymaz"), bVymaz}});
    const std::unique_ptr<TSYS_Zaznam> pKarta = CreateTriedaZaznam(nZlozkaKariet);
    pKarta->bBezVerzie = true;
    // The unchecked cast relies on class 708 being served by TSKL_KartyZaznam.
    auto& k = static_cast<TSKL_KartyZaznam&>(*pKarta);
    for (int i = 0; i < karty.RowCount(); ++i) {
      TSYS_Teplomer::Pozicia(0, 100, i + 1, karty.RowCount());
      PrenesKartu(k, karty, i, nRok);
    }
    // Copies the year's stock settings to the next year. A row already present there is kept, and
    // if the closing year has none, nothing is inserted.
    Praca().Exec(QStringLiteral("INSERT INTO ksz.skl_konfig (rok, cenove_rucne, max_rozdiel, ucet_rozdiel, okruh_rozdiel, "
                                "cenove_sklad, utvar_rozdiel, kod_dph_n, kod_dph_v, kod_dph_nn) "
                                "SELECT :rok + 1, cenove_rucne, max_rozdiel, ucet_rozdiel, okruh_rozdiel, cenove_sklad, "
                                "utvar_rozdiel, kod_dph_n, kod_dph_v, kod_dph_nn FROM ksz.skl_konfig WHERE rok = :rok "
                                "AND NOT EXISTS (SELECT 1 FROM ksz.skl_konfig n WHERE n.rok = :rok + 1)"),
                 {{QStringLiteral("rok"), nRok}});
    // Set after the cards and settings are written, so the year is marked closed only when the
    // carry-over has succeeded.
    SYS_Global->SetUzavVar(QStringLiteral("SKLAD"), QStringLiteral("3"));
    if (SYS_Error->Failed())
      throw EAbort();
    SYS_Error->SetInfo(S("Uzávierka skladu bola úspešne vykonaná !"));
  });
}

void TSKL_KartyPrehlad::FZmenaKarty() {
  auto* p = dynamic_cast<TFNC_SklZmenaKartyForm*>(frmParam.get());
  if (!p)
    throw EKolmar(S("Objekt nie je implementovaný !"));
  // The change applies to the one card the dialog chose in FInit, even when several are marked in
  // the list.
  p->Zmena().Vykonaj(p->nKarta);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSKL_KartyPrehlad);
