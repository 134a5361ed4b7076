/*
 * Describes the tax-bonus record and shows a form that carries a warning label in place of the
 * data. The description is static, so the form's own record, its registration and the overview
 * grid share one definition. The constructor adds the label to tsMain and then runs FormCreate,
 * which disables two menu actions.
 */
#include "payroll/engine/MZD_DanBonForm.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

TSYS_ZaznamPopis TMZD_DanBonForm::PopisTriedy() {
  QStringList aStlpce{QStringLiteral("pracovnik"), QStringLiteral("riadok_deti")};
  // Month 3 becomes m3, the name TMZD_DanovyBonus::Zapis builds from the payroll month, so the two
  // must change together.
  for (int i = 1; i <= 12; ++i)
    aStlpce << QStringLiteral("m%1").arg(i);
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.mzd_danovy_bonus"))
      .Stlpce(aStlpce)
      // The list shows this warning for every record, never the amounts.
      .Vyraz(QStringLiteral("upozornenie"), QStringLiteral("'") + sUpozornenie + QStringLiteral("'::text"))
      .Zoznam(QStringLiteral("upozornenie"), QStringLiteral("Upozornenie"), 400)
      .Zoznam(QStringLiteral("cislo_subjektu"), {}, 60)
      .Skryty();
}

namespace {
std::unique_ptr<TSYS_Zaznam> NovyZaznam() {
  auto p = std::make_unique<TSYS_Zaznam>();
  p->Popis = TMZD_DanBonForm::PopisTriedy();
  return p;
}
} // namespace

TMZD_DanBonForm::TMZD_DanBonForm() : TSYS_SubjektForm(nullptr, NovyZaznam()) {
  setObjectName(QStringLiteral("MZD_DanBonForm"));
  setWindowTitle(QStringLiteral("Daňový bonus na dieťa"));
  auto* pUpozornenie = new QLabel(sUpozornenie, tsMain);
  pUpozornenie->setObjectName(QStringLiteral("lblUpozornenie"));
  // addWidget needs a layout, and a QVBoxLayout constructed on a widget installs itself there.
  if (!tsMain->layout())
    new QVBoxLayout(tsMain);
  tsMain->layout()->addWidget(pUpozornenie);
  FormCreate();
}

void TMZD_DanBonForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_DanBonForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_DanBonForm, TMZD_DanBonForm::PopisTriedy);
