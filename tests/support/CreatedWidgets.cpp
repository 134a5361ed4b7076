#include "support/CreatedWidgets.h"

#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QEvent>

TCreatedWidgets::TCreatedWidgets() { qApp->installEventFilter(this); }

TCreatedWidgets::~TCreatedWidgets() { qApp->removeEventFilter(this); }

bool TCreatedWidgets::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pEvent->type() == QEvent::Create && pObject->isWidgetType())
    ++nCount;
  return false;
}

TCreatedWidgets::TRun TCreatedWidgets::Posting(TSYS_PrehladGridForm& prehlad, const QList<int>& aDoklady, bool bJU) {
  prehlad.aSubjekty = aDoklady;
  prehlad.nPocetSub = int(aDoklady.size());
  const qsizetype nPred = QApplication::allWidgets().size();
  TCreatedWidgets created;
  if (bJU)
    prehlad.FUctujJU(true);
  else
    prehlad.FUctuj(true);
  return {created.Count(), int(QApplication::allWidgets().size() - nPred)};
}

int TCreatedWidgets::RecordForm(int nTrieda) {
  TCreatedWidgets created;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  CreateTriedaForm(nTrieda, pForm);
  FreeTriedaForm(pForm);
  return created.Count();
}
