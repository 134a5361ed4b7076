#pragma once
#include "accounting/ledger/UCT_KonfSkript.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QPushButton;

// The overview of one statement layout of the working year: its rows in the order
// of the statement, and the button that writes them as a data script.
class TUCT_KonfPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_KonfPrehlad(TKonfSkript nSkript, const QString& sSkript);

  int FGetPanelHeight() override { return 41; }
  // Writes the script of kind nSkript; a failure is reported by the export.
  void btnSkriptClick(TKonfSkript nSkript);

  QPushButton* btnSkript = nullptr;

protected:
  // A further script button on the panel, right of the ones before.
  QPushButton* AddSkriptButton(const QString& sName, const QString& sText, TKonfSkript nSkript);
};
