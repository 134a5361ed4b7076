#pragma once
#include <QList>
#include <QString>
#include <utility>

// An official PDF form (an AcroForm) filled by the program: each value goes into the
// form's field of the same fully qualified name, as a viewer fills the form from
// the FDF file the program wrote for it.
class TSYS_PdfFormular {
public:
  using TPolia = QList<std::pair<QString, QString>>;

  // The form sFormular with aPolia filled in, written to sVystup; the number of
  // the form's fields that got a value (a value without a field of its name is
  // left out). Raises EKolmar when the form does not open or the file is not written.
  static int Vypln(const QString& sFormular, const TPolia& aPolia, const QString& sVystup);
};
