#include "payroll/inputs/MZD_NpForm.h"

#include "payroll/inputs/MZD_NpZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The funds' rows of the line's amounts: the caption, the assessment base, the
// employee's and the employer's contribution (none where the employee pays none;
// the employee's to the fund of financial support is kept with the line, not shown).
struct TFond {
  const char *sNazov, *sSkratka, *sZaklad, *sZamestnanec, *sPodnik;
};
constexpr TFond aFondy[] = {
    {"Nemocenské", "Nem.", "zakfond_nem", "fond_nem", "fond_nem_pod"},
    {"Starobné", "Sta.", "zakfond_sta", "fond_sta", "fond_sta_pod"},
    {"Invalidné", "Inv.", "zakfond_inv", "fond_inv", "fond_inv_pod"},
    {"Nezamest.", "Nez.", "zakfond_nez", "fond_nez", "fond_nez_pod"},
    {"Úrazové", "Ura.", "zakfond_ura", nullptr, "fond_ura_pod"},
    {"Garančné", "Gar.", "zakfond_gar", nullptr, "fond_gar_pod"},
    {"Rezervné", "Rez.", "zakfond_rez", nullptr, "fond_rez_pod"},
    {"Fin. podpory", "Pfp", "zakfond_pfp", nullptr, "fond_pfp_pod"},
};

} // namespace

TMZD_NpForm::TMZD_NpForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_NpZaznam>()) {
  setObjectName(S("MZD_NpForm"));
  setWindowTitle(S("Nepravidelné príjmy"));
  const TSYS_ZaznamPopis& hlavicka = Zaznam().Popis;
  TSYS_FormLayout(tsMain, Hlavicka, &hlavicka)
      .Row("Osobné číslo:", Lookup("pracovnik_refer"), "Zamestnanec:", Lookup("pracovnik_nazov"))
      .Row("Číslo zmluvy:", Edit("zmluva"), "Mesiac:", Combo("mesiac").ReadOnly());

  QWidget* pRiadok = ScrollBoxR->widget();
  TSYS_FormLayout udaje(pRiadok, Polozka, &ZaznamRiadkov);
  udaje.Row("Rok:", Edit("rok_roz").Do(DBRok), "Mesiac:", Combo("mesiac_roz"))
      .Row("Typ zamestnanca:", Combo("typ_zam"))
      .Row("Kalendárne dni:", Edit("dni"), "Počet dní štrajku:", Edit("strajk"))
      .Row("Dni podľa § 26:", Edit("dni_ost"), "Počet hodín:", Calc("pocet_hodin"))
      .Row("", Check("neprepocitat", S("Neprepočítať sumu odvodov pri výpočte miezd")), "",
           Check("po_skonceni", S("Príjem vyplatený po skončení PPV")))
      .Row("", Check("neplatne_skonceny_pv", S("Neplatne skončený PV")), "", Check("trener", S("Tréner")));
  // The amounts below: a row per fund under the heading of the kind of insurance,
  // the bases, the employee's and the employer's contributions each in a column of
  // its own (the layout puts an editor after its label column).
  auto* pSumy = new QWidget(pRiadok);
  auto* pMriezka = new QGridLayout(pSumy);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  int nStlpec = 0;
  for (const char* s : {"Typ poistenia", "Vym. základ", "Zamestnanec", "Zamestnávateľ"}) {
    pMriezka->addWidget(new QLabel(S(s), pSumy), 0, nStlpec);
    nStlpec = nStlpec == 0 ? 1 : nStlpec + 2;
  }
  TSYS_FormLayout sumy(pSumy, Polozka, &ZaznamRiadkov);
  for (const TFond& f : aFondy) {
    if (f.sZamestnanec) {
      sumy.Row(f.sNazov, Calc(S(f.sZaklad)), "", Calc(S(f.sZamestnanec)), "", Calc(S(f.sPodnik)));
      continue;
    }
    // No employee's contribution: the employer's stays in its column.
    sumy.Row(f.sNazov, Calc(S(f.sZaklad)), "", Calc(S(f.sPodnik)));
    const int nRiadok = pMriezka->rowCount() - 1;
    QWidget* pPodnik = pMriezka->itemAtPosition(nRiadok, 3)->widget();
    pMriezka->removeWidget(pPodnik);
    pMriezka->addWidget(pPodnik, nRiadok, 5);
  }
  udaje.Layout()->addWidget(pSumy, udaje.Layout()->rowCount(), 0, 1, -1);

  RDevGrid->AddColumn(S("riadok"), S("R."), 40);
  RDevGrid->AddColumn(S("rok_roz"), S("Rok"), 50);
  RDevGrid->AddColumn(S("mesiac_roz"), S("Mesiac"), 80);
  RDevGrid->AddColumn(S("dni"), S("Kal. dni"), 60);
  RDevGrid->AddColumn(S("typ_zam"), S("Typ zam."), 80);
  for (const TFond& f : aFondy) {
    RDevGrid->AddColumn(S(f.sZaklad), S("%1 - VZ").arg(S(f.sSkratka)), 80);
    if (f.sZamestnanec)
      RDevGrid->AddColumn(S(f.sZamestnanec), S("%1 - zam.").arg(S(f.sSkratka)), 80);
    RDevGrid->AddColumn(S(f.sPodnik), S("%1 - pod.").arg(S(f.sSkratka)), 80);
  }
  RDevGrid->AddColumn(S("neprepocitat"), S("Neprep."), 60);
  RDevGrid->AddColumn(S("po_skonceni"), S("Po skončení"), 70);
  RDevGrid->AddColumn(S("strajk"), S("Dni štrajku"), 70);
  RDevGrid->AddColumn(S("trener"), S("Tr."), 40);
  FormCreate();
}

void TMZD_NpForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  mniKopia->setEnabled(false);
}

void TMZD_NpForm::VFocusPolozka() { VSetFocus(DBRok); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_NpForm);
