#include "travel/FNC_CesVozidloForm.h"

#include "travel/CES_VozidloZaznam.h"

#include "system/core/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
constexpr int nVztahVozidla = 406;
}

TFNC_CesVozidloForm::TFNC_CesVozidloForm() {
  tblParams.AddField(QStringLiteral("VOZIDLO"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("VOZIDLO_REFER"), TFieldType::String, 30);
  tblParams.AddField(QStringLiteral("VOZIDLO_NAZOV"), TFieldType::String, 50);
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pVozidlo = new QWidget(PanelClient);
  TSYS_FormLayout(pVozidlo, tblParams)
      .Row("Zvolené vozidlo:", Lookup(QStringLiteral("VOZIDLO_REFER")).Do(DBVOZIDLO_REFER),
           Lookup(QStringLiteral("VOZIDLO_NAZOV")));
  pKlient->addWidget(pVozidlo);
  pRiadky = new QFormLayout;
  pKlient->addLayout(pRiadky);
  pKlient->addStretch();
}

int TFNC_CesVozidloForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (sField.compare(QLatin1String("vozidlo"), Qt::CaseInsensitive) == 0)
    return nVztahVozidla;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TFNC_CesVozidloForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    if (const int n = TCES_VozidloZaznam::Predvolene(); n > 0)
      FillLookup(&tblParams, QStringLiteral("VOZIDLO"), n);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií okna, chybové hlásenie: \r\r") + e.Text());
    return false;
  }
  return true;
}
