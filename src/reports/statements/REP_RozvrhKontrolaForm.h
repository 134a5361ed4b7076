#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

// "Kontrola zaradenia účtov do účtovnej závierky": every account that moved in the
// working year with the row of the business entity's statements (folder 61) and
// the row of the micro entity's (folder 62) that takes it, so that an account no
// layout takes shows empty columns before the statements are exported.
class TREP_RozvrhKontrolaForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_RozvrhKontrolaForm();
  bool FRun() override;

  // The accounts of the check in the order of their codes (the template's "Master Data").
  static std::unique_ptr<TSYS_DataSet> Ucty();
};
