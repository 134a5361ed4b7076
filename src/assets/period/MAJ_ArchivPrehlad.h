#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QLabel;

// The overview of the cards' monthly archive copies, by card: the monthly closing
// writes them, so it offers neither a new copy nor a deletion; the asset period
// stands above the list.
class TMAJ_ArchivPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_ArchivPrehlad();
  bool FRetrieve(const QString& sFilter, bool bPred) override;

  QString FGetDataField() override { return QStringLiteral("karta_refer"); }
  int FGetPanelHeight() override { return 45; }

  QLabel* lblObdobie = nullptr;
};
