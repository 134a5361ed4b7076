/*
 * Gives a dialog its vehicle lookup: Vytvor adds the parameter fields and lays out the editors
 * bound to them, and Predvol proposes the default vehicle. Vytvor has to run first, because the
 * editors and Predvol both work on the fields it adds.
 */
#include "travel/CES_VozidloVyber.h"

#include "travel/CES_VozidloZaznam.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_BaseForm.h"

using namespace SYS_Layout;

QWidget* CES_VozidloVyber::Vytvor(TSYS_DataSet& params, QWidget* pRodic, const char* sNadpis, TSYS_ButtonEdit*& pRefer) {
  params.AddField(QStringLiteral("VOZIDLO"), TFieldType::Integer);
  params.AddField(QStringLiteral("VOZIDLO_REFER"), TFieldType::String, 30);
  params.AddField(QStringLiteral("VOZIDLO_NAZOV"), TFieldType::String, 50);
  auto* pVozidlo = new QWidget(pRodic);
  TSYS_FormLayout(pVozidlo, params)
      .Row(sNadpis, Lookup(QStringLiteral("VOZIDLO_REFER")).Do(pRefer), Lookup(QStringLiteral("VOZIDLO_NAZOV")));
  return pVozidlo;
}

bool CES_VozidloVyber::JeVozidlo(const QString& sField) {
  return sField.compare(QLatin1String("vozidlo"), Qt::CaseInsensitive) == 0;
}

void CES_VozidloVyber::Predvol(TSYS_BaseForm& form, TSYS_DataSet& params) {
  // With no vehicle marked as default the number is 0 and the parameters stay as they are.
  if (const int n = TCES_VozidloZaznam::Predvolene(); n > 0)
    form.FillLookup(&params, QStringLiteral("VOZIDLO"), n);
}
