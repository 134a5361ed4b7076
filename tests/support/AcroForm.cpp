/*
 * Builds a one-page fillable PDF in memory and reads the text fields of any PDF file back through
 * Poppler. The writer first collects the body of each object in a list, where the position fixes
 * the object number, and only then joins them into a file, noting byte offsets for the
 * cross-reference table. The reader walks the pages and keeps text fields alone; a file Poppler
 * cannot load gives the same empty list as one without fields.
 */
#include "support/AcroForm.h"

#include <QMap>
#include <poppler-form.h>
#include <poppler-qt6.h>

QByteArray AcroFormPdf(const QStringList& aPolia) {
  // Objects 1 catalogue, 2 page tree, 3 font, 4 page; then the fields, each
  // parent node before its first child.
  QList<QByteArray> aObjekty(4);
  // Object numbers, not indexes: aKorene goes into the form's /Fields and aWidgety into the page's
  // /Annots, while aDeti gathers the children of each node for its /Kids.
  QList<int> aKorene, aWidgety;
  QMap<QString, int> aUzly;
  QMap<int, QList<int>> aDeti;
  int nY = 800;
  for (const QString& sPole : aPolia) {
    const qsizetype nBodka = sPole.indexOf(u'.');
    int nRodic = 0;
    if (nBodka > 0) {
      const QString sUzol = sPole.left(nBodka);
      if (!aUzly.contains(sUzol)) {
        // An empty body reserves the node's number, because its children must name it as /Parent
        // before its own /Kids are known. The size after the append is the number: the first node
        // is 5 and its first child 6.
        aObjekty.append(QByteArray());
        aUzly.insert(sUzol, int(aObjekty.size()));
        aKorene.append(int(aObjekty.size()));
      }
      nRodic = aUzly.value(sUzol);
    }
    // Without a dot nBodka is -1, so mid(0) keeps the whole name. Only the first dot splits:
    // "1.a.b" becomes "a.b" under node "1".
    aObjekty.append("<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + sPole.mid(nBodka + 1).toLatin1() +
                    ") /Rect [50 " + QByteArray::number(nY) + " 300 " + QByteArray::number(nY + 14) +
                    "] /P 4 0 R /F 4 /DA (/Helv 10 Tf 0 g)" +
                    (nRodic ? " /Parent " + QByteArray::number(nRodic) + " 0 R" : QByteArray()) + " >>");
    const int nCislo = int(aObjekty.size());
    aWidgety.append(nCislo);
    if (nRodic)
      aDeti[nRodic].append(nCislo);
    else
      aKorene.append(nCislo);
    nY -= 16;
  }
  const auto Odkazy = [](const QList<int>& a) {
    QByteArray s;
    for (int n : a)
      s += QByteArray::number(n) + " 0 R ";
    return s;
  };
  // The children are complete only now, so the reserved bodies can be filled in; object n sits at
  // index n - 1.
  for (auto it = aUzly.begin(); it != aUzly.end(); ++it)
    aObjekty[it.value() - 1] = "<< /T (" + it.key().toLatin1() + ") /Kids [" + Odkazy(aDeti.value(it.value())) + "] >>";
  aObjekty[0] = "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + Odkazy(aKorene) +
                "] /NeedAppearances true /DA (/Helv 10 Tf 0 g) /DR << /Font << /Helv 3 0 R >> >> >> >>";
  aObjekty[1] = "<< /Type /Pages /Kids [4 0 R] /Count 1 >>";
  aObjekty[2] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
  aObjekty[3] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [" + Odkazy(aWidgety) +
                "] /Resources << /Font << /Helv 3 0 R >> >> >>";

  QByteArray a = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  QList<qsizetype> aPozicie;
  for (qsizetype i = 0; i < aObjekty.size(); ++i) {
    aPozicie.append(a.size());
    a += QByteArray::number(i + 1) + " 0 obj\n" + aObjekty[i] + "\nendobj\n";
  }
  const qsizetype nXref = a.size();
  // The count includes entry 0, the head of the free list: one plain field makes five objects and
  // "0 6". Each entry must be exactly 20 bytes long, hence the padding to ten digits and the blank
  // before the line end.
  a += "xref\n0 " + QByteArray::number(aObjekty.size() + 1) + "\n0000000000 65535 f \n";
  for (qsizetype n : aPozicie)
    a += QByteArray::number(n).rightJustified(10, '0') + " 00000 n \n";
  a += "trailer\n<< /Size " + QByteArray::number(aObjekty.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
       QByteArray::number(nXref) + "\n%%EOF\n";
  return a;
}

QList<std::pair<QString, QString>> PolaPdf(const QString& sSubor) {
  QList<std::pair<QString, QString>> a;
  const std::unique_ptr<Poppler::Document> pDoc = Poppler::Document::load(sSubor);
  if (!pDoc)
    return a;
  for (int i = 0; i < pDoc->numPages(); ++i)
    for (const std::unique_ptr<Poppler::FormField>& p : pDoc->page(i)->formFields())
      if (p->type() == Poppler::FormField::FormText)
        a.append({p->fullyQualifiedName(), static_cast<Poppler::FormFieldText&>(*p).text()});
  return a;
}
