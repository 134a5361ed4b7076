/*
 * Counts widget creation through an event filter on the application, installed for the life of the
 * object. The two static functions wrap a posting run and a record form in such a counter. A
 * QApplication must exist first.
 */
#include "support/CreatedWidgets.h"

#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"

#include <QApplication>
#include <QEvent>

TCreatedWidgets::TCreatedWidgets() { qApp->installEventFilter(this); }

TCreatedWidgets::~TCreatedWidgets() { qApp->removeEventFilter(this); }

bool TCreatedWidgets::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pEvent->type() == QEvent::Create && pObject->isWidgetType())
    ++nCount;
  // False lets the event go on to its receiver; the filter only watches.
  return false;
}

TCreatedWidgets::TRun TCreatedWidgets::Posting(int nTrieda, const QList<int>& aDoklady, bool bJU) {
  const qsizetype nPred = QApplication::allWidgets().size();
  TCreatedWidgets created;
  TSYS_UctovanieDavka davka(nTrieda, aDoklady);
  davka.bKontrola = true;
  if (bJU)
    SYS_Uctovanie()->FUctujJU(davka);
  else
    SYS_Uctovanie()->FUctuj(davka);
  // The difference shows what stayed behind: 10 widgets before and 12 after give nLeft 2, however
  // many were created and deleted meanwhile.
  return {created.Count(), int(QApplication::allWidgets().size() - nPred)};
}

int TCreatedWidgets::RecordForm(int nTrieda) {
  TCreatedWidgets created;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  CreateTriedaForm(nTrieda, pForm);
  FreeTriedaForm(pForm);
  return created.Count();
}
