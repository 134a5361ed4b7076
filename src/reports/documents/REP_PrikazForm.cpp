/*
 * Prints payment orders from a single data set that repeats the order's header on each payment
 * line. The radio groups and the check box choose the template, the selection of orders and the
 * number of lines per page. FInit stores the folder in nZlozka, which PocetAKonst later uses to
 * tell payroll orders from others, so it must run before FRun.
 */
#include "reports/documents/REP_PrikazForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/report/SYS_Report.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Builds a titled group of radio buttons whose ids are their positions in aPolozky; the rest of
// the form compares checkedId with these numbers, so reordering the texts changes their meaning.
// The list must not be empty, because button 0 is checked at once. The box owns the button group
// and the buttons.
QButtonGroup* Skupina(QWidget* pRodic, QVBoxLayout* pKlient, const char* sMeno, const QString& sNazov,
                      const QStringList& aPolozky) {
  auto* pBox = new QGroupBox(sNazov, pRodic);
  pBox->setObjectName(QLatin1String(sMeno));
  auto* pRiadky = new QVBoxLayout(pBox);
  auto* pSkupina = new QButtonGroup(pBox);
  for (int i = 0; i < aPolozky.size(); ++i) {
    auto* p = new QRadioButton(aPolozky[i], pBox);
    pSkupina->addButton(p, i);
    pRiadky->addWidget(p);
  }
  pSkupina->button(0)->setChecked(true);
  pKlient->addWidget(pBox);
  return pSkupina;
}

} // namespace

TREP_PrikazForm::TREP_PrikazForm() : TREP_DokladForm(QStringLiteral("Príkaz na úhradu"), false) {
  setObjectName(QStringLiteral("REP_PrikazForm"));
  rbTyp = Skupina(PanelClient, pKlient, "rbTyp", QStringLiteral("  Typ  "),
                  {QStringLiteral("tlačiť len IBAN"), QStringLiteral("tlačiť IBAN + SWIFT kód"),
                   QStringLiteral("tlačiť starý formát účtov")});
  rbTlacit = Skupina(PanelClient, pKlient, "rbTlacit", QStringLiteral("  Tlačiť  "),
                     {QStringLiteral("aktuálny záznam"), QStringLiteral("všetky označené záznamy")});
  chkNazovPrijemcu = Volba("chkNazovPrijemcu", QStringLiteral("tlačiť aj názov príjemcu do samostatného riadku"), true);
  pKlient->addStretch();
}

bool TREP_PrikazForm::FInit(int npTrieda, int npZlozka) {
  const bool bOk = TREP_DokladForm::FInit(npTrieda, npZlozka);
  // More than one record in nPocetSub preselects all marked records, id 1; otherwise the current
  // record, id 0, is chosen.
  if (bOk)
    rbTlacit->button(nPocetSub > 1 ? 1 : 0)->setChecked(true);
  nZlozka = npZlozka;
  return bOk;
}

// checkedButton can be used directly because Skupina checks the first button and an exclusive
// group keeps one checked.
void TREP_PrikazForm::VFocus() { rbTlacit->checkedButton()->setFocus(); }

// The left join to the lines keeps an order that has none as one row with empty payment columns.
// The second argument of Vyber is true when all marked records are to be printed.
std::unique_ptr<TSYS_DataSet> TREP_PrikazForm::Riadky() {
  return Dotaz(
      QStringLiteral(
          "SELECT h.cislo_subjektu, s.refer AS subjekty_refer, b.nazov AS banka_nazov, b.refer AS banka_refer, h.sidlo, "
          "h.cislo_uctu, coalesce(h.iban, '') AS iban, h.suma_celkom, h.d_splatnosti, h.ihned, h.podciarknut, h.dorucitel, "
          "h.d_vystavenia, m.refer AS mena_refer, l.ucet_prijemcu, bp.refer AS banka_prijemca_refer, l.suma_r, l.varsym, "
          "ks.refer AS konsym_refer, l.specsym, coalesce(l.iban_prijemcu, '') AS iban_prijemcu, pu.swift, "
          "pp.swift AS swift_prijemcu, h.poznamka_text, h.udaje_banky, h.udaje_prikazcu, l.nazov_prijemcu, "
          "0.00 AS celkom FROM ksz.prikazy_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
          "LEFT JOIN ksz.prikazy_polozka l ON l.cislo_subjektu = h.cislo_subjektu "
          "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = h.kod_banky LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena "
          "LEFT JOIN ksz.subjekty bp ON bp.cislo_subjektu = l.kod_banky_prijemcu "
          "LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = l.konsym "
          "LEFT JOIN ksz.penazne_ustavy pu ON pu.cislo_subjektu = h.kod_banky "
          "LEFT JOIN ksz.penazne_ustavy pp ON pp.cislo_subjektu = l.kod_banky_prijemcu WHERE ") +
      Vyber(QStringLiteral("h.cislo_subjektu"), rbTlacit->checkedId() == 1) + QStringLiteral(" ORDER BY s.refer, bp.refer, l.riadok"));
}

std::pair<int, int> TREP_PrikazForm::PocetAKonst() const {
  // The payee's name takes a line of its own.
  const int nRiadkov = chkNazovPrijemcu->isChecked() ? 15 : 25;
  // Orders outside the payroll folder need no configuration and have KONST 1.
  if (nZlozka != nZlozkaMzdovych)
    return {nRiadkov, 1};
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT coalesce(pocpol, 0), coalesce(konst, 'N') FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // A payroll year without a configuration row keeps the form's line count, but has KONST 0.
  if (r.RowCount() == 0)
    return {nRiadkov, 0};
  const int nPocpol = r.AsString(0, 0).toInt();
  // The configured count can only lower the limit. With the payee's name printed the limit is 15,
  // so a configured 10 gives 10, 20 gives 15, and 0 or a negative number gives 15. KONST is 1 only
  // for the value A.
  return {nPocpol <= 0 ? nRiadkov : std::min(nRiadkov, nPocpol), r.AsString(0, 1) == QLatin1String("A") ? 1 : 0};
}

bool TREP_PrikazForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  // Only the old account format, id 2, has its own template; ids 0 and 1 share prikaz_iban and are
  // told apart there by the TYP variable.
  Tlac(rbTyp->checkedId() == 2 ? QStringLiteral("prikaz") : QStringLiteral("prikaz_iban"),
       {{QStringLiteral("Master Data"), [this] { return Riadky(); }}}, [this](TSYS_Report& report) {
         const auto [nPocet, nKonst] = PocetAKonst();
         report.SetVariable(QStringLiteral("OBEC"), SYS_Global->GetUdajFirmy(QStringLiteral("OBEC")));
         report.SetVariable(QStringLiteral("POCET"), nPocet);
         report.SetVariable(QStringLiteral("KONST"), nKonst);
         report.SetVariable(QStringLiteral("TYP"), rbTyp->checkedId());
         report.SetVariable(QStringLiteral("TLACIT_PRIJEMCU"), chkNazovPrijemcu->isChecked() ? 1 : 0);
       });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_PrikazForm);
