#pragma once

class QString;
class TSYS_SubjektForm;

// What a record form runs and opens for its record: the functions and reports of
// its class in the menu and on the user panel, and the record's attachments.
class TSYS_SubjektFunkcie {
public:
  explicit TSYS_SubjektFunkcie(TSYS_SubjektForm& form) : F(form) {}

  // The menus of the class's functions and reports, read at the first show.
  void BuildFunkcie();
  void BuildZostavy();
  // A button for each function and report chosen for the form.
  void BuildUzivPanel();
  // The attachments menu of the shown record.
  void BuildPrilohy();

  // Runs function nFunkcia of the class for the shown record (a line function for
  // the marked lines); sCaption is its menu caption or button hint.
  void RunFunkcia(int nFunkcia, const QString& sCaption);
  // Runs report nZostava of the class for the shown record.
  void RunZostava(int nZostava);
  // Runs the class's default report.
  void RunPredvolenaZostava();
  // The choice of the form's user buttons; the buttons are built again afterwards.
  void ChooseUzivMenu();
  // The attachment window of the saved record.
  void SpravaDokumentov();
  // Opens attached document nDokument (nothing below 1).
  void OtvorDokument(int nDokument);

private:
  TSYS_SubjektForm& F;
};
