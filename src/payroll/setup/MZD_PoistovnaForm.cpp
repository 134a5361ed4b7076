/*
 * Registers and builds one form class for two kinds of insurer, told apart by bZdravotna.
 * Registruj runs while the program's static objects are initialised and enters a form, a record
 * and an overview for each kind; the constructor then lays out the editors, adding the branch,
 * payer number and IČO for a health insurer only.
 */
#include "payroll/setup/MZD_PoistovnaForm.h"

#include "payroll/setup/MZD_PoistovnaZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The two insurer lists, each by the names the catalogue gives its form and overview.
bool Registruj() {
  // The factories are called long after the loop has ended, so they capture bZdravotna by value.
  // Form and record share one name in two separate registries; the overview has its own.
  for (const bool bZdravotna : {true, false}) {
    const QString sForm = bZdravotna ? S("TMZD_ZpForm") : S("TMZD_DDPForm");
    TSYS_SubjektRegistry::Instance().Register(sForm,
                                              [bZdravotna] { return std::make_unique<TMZD_PoistovnaForm>(bZdravotna); });
    TSYS_ZaznamRegistry::Instance().Register(sForm,
                                             [bZdravotna] { return std::make_unique<TMZD_PoistovnaZaznam>(bZdravotna); });
    TSYS_PrehladRegistry::Instance().Register(bZdravotna ? S("TMZD_ZpPrehlad") : S("TMZD_DDPPrehlad"), [bZdravotna] {
      return TSYS_PrehladGridForm::Zoznam(TMZD_PoistovnaZaznam::PopisTriedy(bZdravotna));
    });
  }
  return true;
}
// The constant exists for its initialiser, which is the only call of Registruj.
const bool bRegistrovane = Registruj();

} // namespace

TMZD_PoistovnaForm::TMZD_PoistovnaForm(bool bZdravotna)
    : TSYS_SubjektForm(nullptr, std::make_unique<TMZD_PoistovnaZaznam>(bZdravotna)) {
  // The object name follows the kind and is the registered name without its leading T.
  setObjectName(bZdravotna ? S("MZD_ZpForm") : S("MZD_DDPForm"));
  setWindowTitle(bZdravotna ? S("Zdravotná poisťovňa") : S("Doplnková poisťovňa"));
  TSYS_FormLayout layout(tsMain, Hlavicka);
  // These editors match the columns PopisTriedy adds under the same condition; the supplementary
  // insurer's row has no pobocka, platitel or ico, so an editor for them would have no field.
  if (bZdravotna)
    layout.Row("Kód:", Edit(S("refer")).Dlzka(30).Do(DBRefer), "Pobočka:", Edit(S("pobocka")).Dlzka(2));
  else
    layout.Row("Kód:", Edit(S("refer")).Dlzka(30).Do(DBRefer));
  layout.Row("Názov:", Edit(S("nazov")).Dlzka(50).Do(DBNazov));
  if (bZdravotna)
    layout.Row("Číslo platiteľa:", Edit(S("platitel")).Dlzka(20), "IČO poisťovne:", Edit(S("ico")).Dlzka(10));
  // What the payroll's payment orders pay the insurer to.
  layout.Row("  Konfiguračné údaje pre prevodný príkaz  ")
      .Row("Účet:", Edit(S("ucet")).Dlzka(17))
      .Row("Banka:", Lookup(S("banka_refer")), Lookup(S("banka_nazov")))
      .Row("IBAN:", Edit(S("iban")).Dlzka(40))
      .Row("Konšt. symbol:", Lookup(S("konsym_refer")), Lookup(S("konsym_nazov")))
      .Row("Var. symbol:", Edit(S("varsym")).Dlzka(10), "Špec. symbol:", Edit(S("specsym")).Dlzka(10));
  FormCreate();
}
