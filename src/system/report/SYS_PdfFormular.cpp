/*
 * Opens a PDF form, puts the given values into its fields by name and writes the result to another
 * file. Vypln turns the values into a lookup table, walks the fields of every page and lets Nastav
 * set each one according to its type. The changes live in the open document until the converter
 * writes them out at the end.
 */
#include "system/report/SYS_PdfFormular.h"

#include "system/core/runtime/SYS_Error.h"

#include <QHash>
#include <poppler-form.h>
#include <poppler-qt6.h>

#include <memory>

namespace {

std::unique_ptr<Poppler::Document> Otvor(const QString& sFormular) {
  std::unique_ptr<Poppler::Document> pDoc = Poppler::Document::load(sFormular);
  // A document that needs a password still loads as an object, so the null test alone would let it
  // through.
  if (!pDoc || pDoc->isLocked())
    throw EKolmar(QStringLiteral("Formulár \"%1\" sa nedá otvoriť !").arg(sFormular));
  return pDoc;
}

// Every field of every page, with the page that owns it kept alive beside it.
template <class F> void PreKazdePole(Poppler::Document& doc, F fPole) {
  for (int i = 0; i < doc.numPages(); ++i) {
    const std::unique_ptr<Poppler::Page> pStrana = doc.page(i);
    if (!pStrana)
      continue;
    for (const std::unique_ptr<Poppler::FormField>& pPole : pStrana->formFields())
      fPole(*pPole);
  }
}

// A check box or a radio button is on for any value but the empty one, "0" and "Off".
bool Zapnute(const QString& s) {
  const QString t = s.trimmed();
  return !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("Off"), Qt::CaseInsensitive) != 0;
}

// Returns true when the field took the value; Vypln counts by this result. Read-only fields, push
// buttons, signatures and a choice that lacks the value and is not editable give false.
bool Nastav(Poppler::FormField& pole, const QString& sHodnota) {
  if (pole.isReadOnly())
    return false;
  switch (pole.type()) {
  case Poppler::FormField::FormText:
    static_cast<Poppler::FormFieldText&>(pole).setText(sHodnota);
    return true;
  case Poppler::FormField::FormButton: {
    auto& b = static_cast<Poppler::FormFieldButton&>(pole);
    if (b.buttonType() == Poppler::FormFieldButton::Push)
      return false;
    b.setState(Zapnute(sHodnota));
    return true;
  }
  case Poppler::FormField::FormChoice: {
    auto& c = static_cast<Poppler::FormFieldChoice&>(pole);
    // The match is on the exact text, case included; the position found is what selects the
    // choice.
    const qsizetype n = c.choices().indexOf(sHodnota);
    if (n >= 0)
      c.setCurrentChoices({int(n)});
    else if (c.isEditable())
      c.setEditChoice(sHodnota);
    else
      return false;
    return true;
  }
  default:
    return false;
  }
}

} // namespace

int TSYS_PdfFormular::Vypln(const QString& sFormular, const TPolia& aPolia, const QString& sVystup) {
  const std::unique_ptr<Poppler::Document> pDoc = Otvor(sFormular);
  QHash<QString, QString> aHodnoty;
  // When a name occurs twice in aPolia, the later value replaces the earlier one.
  for (const auto& [sMeno, sHodnota] : aPolia)
    aHodnoty.insert(sMeno, sHodnota);
  int nVyplnene = 0;
  PreKazdePole(*pDoc, [&](Poppler::FormField& pole) {
    const auto it = aHodnoty.constFind(pole.fullyQualifiedName());
    // Fields are counted, not values: one name shared by two fields adds two.
    if (it != aHodnoty.constEnd() && Nastav(pole, *it))
      ++nVyplnene;
  });
  const std::unique_ptr<Poppler::PDFConverter> pZapis = pDoc->pdfConverter();
  pZapis->setOutputFileName(sVystup);
  // Without WithChanges the converter writes the document as it was loaded, with none of the
  // values set above.
  pZapis->setPDFOptions(pZapis->pdfOptions() | Poppler::PDFConverter::WithChanges);
  if (!pZapis->convert())
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nepodarilo zapísať !").arg(sVystup));
  return nVyplnene;
}
