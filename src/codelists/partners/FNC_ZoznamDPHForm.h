#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TCIS_ZoznamDPHKontrola;

// The dialog of a check against one of the tax authority's lists: the download
// address URL, the date of the list on disk AKTUALIZACIA (read-only) and STAHOVAT,
// "A" to download the current list first. The download is offered unless the list
// on disk is today's.
class TFNC_ZoznamDPHForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ZoznamDPHForm(const TCIS_ZoznamDPHKontrola& kontrola, const QString& sCaption);
  bool FInit(const QList<int>& aSubjekty) override;

private:
  const TCIS_ZoznamDPHKontrola& kontrola;
};
