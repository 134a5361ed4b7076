#include "system/report/SYS_PreparedReport.h"

#include "system/core/SYS_Error.h"
#include "system/report/SYS_ReportPainter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int nPdfDpi = 1200;

[[noreturn]] void CannotWrite(const QString& sFile) {
  throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá zapísať !").arg(sFile));
}

} // namespace

QPageLayout TSYS_PreparedReport::PageLayout(const TSheet& sheet) {
  QSizeF mm = sheet.size * 25.4 / 96.0;
  if (sheet.nOrientation == QPageLayout::Landscape)
    mm.transpose();
  return QPageLayout(QPageSize(mm, QPageSize::Millimeter), sheet.nOrientation, QMarginsF(0, 0, 0, 0));
}

void TSYS_PreparedReport::SavePdf(const QString& sFile) const {
  if (aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
  QSaveFile file(sFile);
  if (!file.open(QIODevice::WriteOnly))
    CannotWrite(sFile);
  {
    QPdfWriter writer(&file);
    writer.setResolution(nPdfDpi);
    writer.setCreator(QStringLiteral("KOLMAR.VEXO"));
    writer.setPageLayout(PageLayout(aSheets.front()));
    QPainter painter(&writer);
    for (std::size_t i = 0; i < aSheets.size(); ++i) {
      if (i > 0) {
        writer.setPageLayout(PageLayout(aSheets[i]));
        writer.newPage();
      }
      TSYS_ReportPainter::Paint(painter, aSheets[i], nPdfDpi / 96.0);
    }
  }
  if (!file.commit())
    CannotWrite(sFile);
}

QImage TSYS_PreparedReport::Render(int nSheet, int nDpi) const {
  const TSheet& sheet = aSheets.at(nSheet);
  const double nScale = nDpi / 96.0;
  QImage image((sheet.size * nScale).toSize(), QImage::Format_RGB32);
  const int nDotsPerMeter = qRound(nDpi / 0.0254);
  image.setDotsPerMeterX(nDotsPerMeter);
  image.setDotsPerMeterY(nDotsPerMeter);
  image.fill(Qt::white); // the sheet's edge may end inside the last pixel
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  TSYS_ReportPainter::Paint(painter, sheet, nScale);
  return image;
}

void TSYS_PreparedReport::SavePng(int nSheet, const QString& sFile, int nDpi) const {
  QSaveFile file(sFile);
  if (!file.open(QIODevice::WriteOnly) || !Render(nSheet, nDpi).save(&file, "PNG") || !file.commit())
    CannotWrite(sFile);
}

QString TSYS_PreparedReport::TextDump() const {
  QString s;
  for (std::size_t i = 0; i < aSheets.size(); ++i) {
    const QString sPage = QString::number(i + 1);
    if (!aSheets[i].background.isNull())
      s += sPage + QStringLiteral("\t(pozadie)\n");
    for (const TItem& item : aSheets[i].aItems)
      s += QStringLiteral("%1\t%2\t%3,%4,%5,%6\t%7\n")
               .arg(sPage, item.sName)
               .arg(qRound(item.rect.left()))
               .arg(qRound(item.rect.top()))
               .arg(qRound(item.rect.width()))
               .arg(qRound(item.rect.height()))
               .arg(QString(item.sText).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  }
  return s;
}
