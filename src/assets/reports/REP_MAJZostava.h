#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>
#include <memory>

class TSYS_DataSet;

// What the asset reports of one dataset share: their print.
class TREP_MAJZostava : public TREP_ParamForm {
  Q_OBJECT
protected:
  // The rows fData builds as "Master Data", the period sObdobie as OBDOBIE and what
  // fPremenne sets beside, shown, printed or exported from template sSablona. What
  // the print answers.
  bool TlacZostavyMajetku(const QString& sSablona, const std::function<std::unique_ptr<TSYS_DataSet>()>& fData,
                          const QString& sObdobie, const std::function<void(TSYS_Report&)>& fPremenne = {});
};
