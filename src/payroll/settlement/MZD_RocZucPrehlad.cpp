/*
 * Lists the annual settlements, on request just the performed ones, and turns one of them into
 * deductions. FGenerovanieZrazok takes the amounts from the confirmed dialog and hands them to
 * NahrajZrazky, which runs inside TMZD_FunkciaMiezd::Spusti. There the employee's monthly
 * deductions document is found, a line is written for each amount other than zero with its sign
 * reversed, and SetMzVyp is called for the employee. Failures travel as exceptions, so the work
 * stops at the first one.
 */
#include "payroll/settlement/MZD_RocZucPrehlad.h"

#include "payroll/settlement/FNC_MzdGenZrazkyRzdForm.h"
#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/settlement/MZD_RocZucZaznam.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"
#include "payroll/inputs/MZD_ZrazkyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One deduction line the settlement gives: its wage type and the texts of its
// missing wage type and of its success.
struct TZrazka {
  const char* sDruh;
  // A pointer to a member, so that one loop can pick the matching amount out of TSumy for each
  // wage type.
  Currency TMZD_RocZucPrehlad::TSumy::*pSuma;
  const char* sChyba;
  const char* sUspech;
};

const TZrazka aZrazky[] = {
    {"474", &TMZD_RocZucPrehlad::TSumy::nBonusUroky,
     "Druh mzdy č. 474 pre daňový bonus na zapl. úroky neexistuje v číselníku druhov miezd !",
     "Zrážka pre daňový bonus na zapl. úroky bola úspešne nahratá !"},
    {"473", &TMZD_RocZucPrehlad::TSumy::nBonus, "Druh mzdy č. 473 pre daňový bonus neexistuje v číselníku druhov miezd !",
     "Zrážka pre daňový bonus bola úspešne nahratá !"},
    {"472", &TMZD_RocZucPrehlad::TSumy::nPremia,
     "Druh mzdy č. 472 pre zamestnaneckú prémiu neexistuje v číselníku druhov miezd !",
     "Zrážka pre zamestnaneckú prémiu bola úspešne nahratá !"},
    {"470", &TMZD_RocZucPrehlad::TSumy::nDan, "Druh mzdy č. 470 pre RZD neexistuje v číselníku druhov miezd !",
     "Zrážka pre ročné zúčtovanie dane bola úspešne nahratá !"},
};

} // namespace

TMZD_RocZucPrehlad::TMZD_RocZucPrehlad() {
  Vytvor(TMZD_RocZucZaznam::PopisTriedy());
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(S("lblObdobie"));
  lblObdobie->move(8, 4);
  chkRZD = new QCheckBox(S("zobraziť len zamestnancov s vykonaným RZD"), MainPanel);
  chkRZD->setObjectName(S("chkRZD"));
  chkRZD->move(8, 22);
  chkRZD->adjustSize();
  connect(chkRZD, &QCheckBox::clicked, this, &TMZD_RocZucPrehlad::chkRZDClick);
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaZrazky, [this] { FGenerovanieZrazok(); });
}

bool TMZD_RocZucPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

QString TMZD_RocZucPrehlad::FGetFilter() {
  // The date is set when a settlement is initialised or recomputed and cleared when it is zeroed,
  // so its presence marks a performed one. The text starts with AND because it extends an existing
  // condition.
  return chkRZD->isChecked() ? S(" AND (ksz.mzd_rocne_zuctovanie.datum_vykonania IS NOT NULL) ") : QString();
}

void TMZD_RocZucPrehlad::chkRZDClick() {
  // Without bVizualny the new state of the box takes effect at the next retrieve.
  if (bVizualny)
    FReRetrieve();
}

void TMZD_RocZucPrehlad::FGenerovanieZrazok() {
  // The cast gives null both when there is no dialog and when it is of another class, so one test
  // covers the two cases.
  const auto* d = dynamic_cast<const TFNC_MzdGenZrazkyRzdForm*>(frmParam.get());
  if (!d) {
    SYS_Error->SetFail(S("Objekt nie je implementovaný !"));
    return;
  }
  const TSumy sumy{d->BonusUroky(), d->Bonus(), d->Premia(), d->Dan()};
  const int nRocZuc = aSubjekty.value(0);
  // The lambda holds nRocZuc and sumy by reference, so it must not be kept and run after this
  // method returns.
  TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(nFunkciaZrazky),
                            {S("Zahájenie generovania zrážok ..."), S("Generovanie zrážok bolo úspešne vykonané !"),
                             S("Generovanie zrážok nebolo úspešné !"), {}},
                            {}, [&] { NahrajZrazky(nRocZuc, sumy); });
}

void TMZD_RocZucPrehlad::NahrajZrazky(int nRocZuc, const TSumy& sumy) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const int nPracovnik = int(GetTriedaVarI(TMZD_RocZucZaznam::nTrieda, nRocZuc, S("pracovnik")));
  const int nMesiac = GetMzdyMesiac();
  // The deductions belong to the working year itself, not to the settled year before it. If
  // several headers fit, the lowest number is taken so that repeated runs hit the same one.
  const QVariant vHlavicka = c.Value(
      S("SELECT h.cislo_subjektu FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "WHERE s.rok = :rok AND h.mesiac = :m AND h.stale = 'N' AND h.pracovnik = :p ORDER BY h.cislo_subjektu LIMIT 1"),
      {{S("rok"), SYS_Global->sRok.toInt()}, {S("m"), nMesiac}, {S("p"), nPracovnik}});
  if (vHlavicka.isNull())
    throw EKolmar(S("Interná chyba - pre zamestnanca neexistuje hlavička zrážok !"));
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(TMZD_ZrazkyZaznam::Mesacne().nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  if (!z.FRetrieve(vHlavicka.toInt()))
    throw EAbort();
  for (const TZrazka& r : aZrazky) {
    const Currency nSuma = sumy.*r.pSuma;
    if (nSuma == Currency())
      continue;
    // The wage type is looked up after the zero test, so a missing 472 does no harm when there is
    // no premium.
    const QVariant vDruh =
        c.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r AND zlozka = 908 ORDER BY cislo_subjektu LIMIT 1"),
                {{S("r"), S(r.sDruh)}});
    if (vDruh.isNull())
      throw EKolmar(S(r.sChyba));
    // Editing a line that is already there keeps a second run from adding up: 30 and then 50 leave
    // one line of -50, not a total of -80.
    if (z.Polozka.Locate(S("dm"), vDruh.toInt()))
      z.Polozka.Edit();
    else if (!z.FResetPolozka())
      throw EAbort();
    z.PoleRiadku("dm").SetAsInteger(vDruh.toInt());
    // The amount is positive when owed to the employee, while a deduction takes money from him: 50
    // to be paid out is stored as -50.
    z.PoleRiadku("suma").SetAsCurrency(-nSuma);
    if (!z.PostPolozka())
      throw EAbort();
    // Saving happens line by line, so when a later wage type is refused, earlier lines are already
    // written and depend on the caller's rollback.
    TMZD_PridruzenyZaznam::UlozZKodu(z, S("Chyba pri uložení zrážok zamestnanca !"));
    SYS_Error->SetWarning(S(r.sUspech));
  }
  // Called once after the last line; a false result raises EAbort, so the new deductions do not
  // stand without this step.
  if (!SetMzVyp(nPracovnik, false))
    throw EAbort();
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_RocZucPrehlad);
