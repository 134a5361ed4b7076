#pragma once

class TSYS_DataSet;

// What the payroll sheet's report dialog offers the report function GetKalDni:
// its employment query on the employment now printed, with the start and the end
// of the employment (ZAC_PPV, UKON_PPV; the end empty while it lasts).
class TSYS_MzdovyListDialog {
public:
  virtual ~TSYS_MzdovyListDialog() = default;
  virtual const TSYS_DataSet& QZml() const = 0;
};
