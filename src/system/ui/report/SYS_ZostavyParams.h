#pragma once
#include <QString>

class TREP_ParamForm;

// The values a user saved for a report dialog (ksz.zostavy_params, one row per
// control, the rows of a dialog shared by every report using it). Saved by kind of
// control: text edits their text, check boxes and radio buttons "1"/"0", amount
// edits a fixed-point text with a point and the decimals of their display format,
// date edits "yyyymmdd" only when a date is set, rich-text editors their HTML.
// Combo boxes, lookups, memos and grids are not saved.
class TSYS_ZostavyParams {
public:
  // Puts the saved values into the controls on the dialog's PanelClient (through
  // tblParam for bound editors); a control without a row, or whose row does not
  // fit it, keeps its value. True when the dialog has saved rows. Raises EKolmar for a database error.
  static bool Restore(TREP_ParamForm& form);
  // Replaces the dialog's rows by the present values of its PanelClient, in one
  // transaction; false after a reported failure.
  static bool Save(TREP_ParamForm& form);
  // Deletes the dialog's rows; raises EKolmar.
  static void Clear(const QString& sFormName);
};
