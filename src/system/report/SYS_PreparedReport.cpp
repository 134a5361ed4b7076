/*
 * Holds finished sheets and sends them to PDF, to an image, to a text dump or to a binary file
 * that can be read back. PDF and image output share one painter and differ in the scale from 1/96
 * inch units to dots. Files are written through QSaveFile, so an existing file is replaced when
 * commit succeeds and stays as it was if an error comes earlier. SaveToFile and LoadFromFile must
 * keep the same field order, and loading collects damage in the stream's status and judges it at
 * the end.
 */
#include "system/report/SYS_PreparedReport.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_ReportPage.h"
#include "system/report/SYS_ReportPainter.h"
#include "system/report/SYS_SheetSize.h"

#include <QDataStream>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocumentFragment>

namespace {

constexpr int nPdfDpi = 1200;

[[noreturn]] void CannotWrite(const QString& sFile) {
  throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá zapísať !").arg(sFile));
}

// A prepared report's file begins with these bytes and the format's number; the
// stream's own version is fixed so that a later Qt still reads an older file.
const QByteArray aMagic("KOLMARX-ZOSTAVA\n", 16);
constexpr quint32 nFormat = 1;
constexpr auto nStreamVersion = QDataStream::Qt_6_0;
// Every sheet, object and outline entry takes more bytes than this in the file: a
// count above the bytes left over it marks a damaged file, before anything that
// big is made.
constexpr qint64 nLeastBytes = 8;

[[noreturn]] void NotPrepared(const QString& sFile) {
  throw EKolmar(QStringLiteral("Súbor \"%1\" nie je pripravená zostava alebo je poškodený !").arg(sFile));
}

// The order and the integer widths here are the file format: Read must mirror them exactly, and a
// change to either makes existing files unreadable under the same nFormat.
void Write(QDataStream& s, const TSYS_PreparedReport::TItem& item) {
  s << qint32(item.nKind) << item.sName << item.sText << item.sTag << item.sDescription << item.rect << item.font
    << qint32(item.align) << item.bWordWrap << item.color << item.fill << item.frameColor << qint32(item.nFrame)
    << item.nFrameWidth << item.picture << item.bKeepAspect << qint32(item.nBand);
}

void Read(QDataStream& s, TSYS_PreparedReport::TItem& item) {
  qint32 nKind = 0, nAlign = 0, nFrame = 0, nBand = 0;
  s >> nKind >> item.sName >> item.sText >> item.sTag >> item.sDescription >> item.rect >> item.font >> nAlign >>
      item.bWordWrap >> item.color >> item.fill >> item.frameColor >> nFrame >> item.nFrameWidth >> item.picture >>
      item.bKeepAspect >> nBand;
  // The range is tested on the plain integers, before the casts below. The bad status stays set
  // while reading goes on, and LoadFromFile refuses the file because of it.
  if (nKind < 0 || nKind > qint32(TReportObjectKind::RichText) || nBand < 0 || nBand > qint32(TReportBandKind::Child))
    s.setStatus(QDataStream::ReadCorruptData);
  item.nKind = TReportObjectKind(nKind);
  item.align = Qt::Alignment(nAlign);
  item.nFrame = nFrame;
  item.nBand = TReportBandKind(nBand);
}

quint32 ReadCount(QDataStream& s) {
  quint32 n = 0;
  s >> n;
  // With 80 bytes left, a count of 10 passes and 11 marks the stream corrupt. After any error the
  // result is 0, so the caller resizes to nothing and its loop does not run.
  if (qint64(n) > s.device()->bytesAvailable() / nLeastBytes)
    s.setStatus(QDataStream::ReadCorruptData);
  return s.status() == QDataStream::Ok ? n : 0;
}

} // namespace

QPageLayout TSYS_PreparedReport::PageLayout(const TSheet& sheet) {
  // 96 units are one inch, or 25.4 mm. sheet.size is already turned, while QPageLayout expects the
  // portrait size and turns it itself: a landscape sheet of 297 x 210 mm is therefore handed over
  // as 210 x 297.
  QSizeF mm = sheet.size * 25.4 / 96.0;
  if (sheet.nOrientation == QPageLayout::Landscape)
    mm.transpose();
  return QPageLayout(QPageSize(mm, QPageSize::Millimeter), sheet.nOrientation, QMarginsF(0, 0, 0, 0));
}

void TSYS_PreparedReport::SavePdf(const QString& sFile) const {
  if (aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
  for (const TSheet& sheet : aSheets)
    CheckSheetSize(sheet.size);
  QSaveFile file(sFile);
  if (!file.open(QIODevice::WriteOnly))
    CannotWrite(sFile);
  {
    // The painter and the writer must be gone before commit, because the PDF is completed when
    // painting ends; this block's scope sees to that.
    QPdfWriter writer(&file);
    writer.setResolution(nPdfDpi);
    writer.setCreator(QStringLiteral("KOLMAR.VEXO"));
    writer.setPageLayout(PageLayout(aSheets.front()));
    QPainter painter(&writer);
    for (std::size_t i = 0; i < aSheets.size(); ++i) {
      if (i > 0) {
        // A new layout applies from the next page on, so it is set before newPage. The first
        // sheet's layout has to be in place before the painter starts on the writer.
        writer.setPageLayout(PageLayout(aSheets[i]));
        writer.newPage();
      }
      // 1200 / 96 gives 12.5 dots per unit.
      TSYS_ReportPainter::Paint(painter, aSheets[i], nPdfDpi / 96.0);
    }
  }
  if (!file.commit())
    CannotWrite(sFile);
}

QImage TSYS_PreparedReport::Render(int nSheet, int nDpi) const {
  // at() throws std::out_of_range for a sheet number outside the list, a negative one included.
  const TSheet& sheet = aSheets.at(nSheet);
  CheckSheetSize(sheet.size);
  const double nScale = nDpi / 96.0;
  QImage image((sheet.size * nScale).toSize(), QImage::Format_RGB32);
  // Dots per inch become dots per metre: 150 / 0.0254 is rounded to 5906. This tells image readers
  // the physical size and does not change the pixels.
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
  // The order matters: commit is reached only after the picture was rendered and encoded, so a
  // failure leaves the target untouched.
  if (!file.open(QIODevice::WriteOnly) || !Render(nSheet, nDpi).save(&file, "PNG") || !file.commit())
    CannotWrite(sFile);
}

void TSYS_PreparedReport::ApplyPageSetup(const QSizeF& paperMm, QPageLayout::Orientation nOrientation,
                                         const QMarginsF& margins) {
  const auto units = &TSYS_ReportPage::MmToUnits;
  QSizeF size(units(paperMm.width()), units(paperMm.height()));
  // From here on size is in the sheet's own orientation, as TSheet keeps it.
  if (nOrientation == QPageLayout::Landscape)
    size.transpose();
  CheckSheetSize(size);
  for (TSheet& sheet : aSheets) {
    // The shifts are differences between new and old margins, so they must be taken before the
    // sheet's fields are overwritten below. A left margin going from 10 to 15 mm moves the objects
    // 5 mm to the right; nothing is scaled or moved to another sheet.
    const double dx = units(margins.left() - sheet.margins.left());
    const double dy = units(margins.top() - sheet.margins.top());
    // The footer follows the lower edge of the printable area. From a height of 297 mm to 210 mm
    // with a 10 mm bottom margin, that edge goes from 287 to 200 mm, so footer objects move up by
    // 87 mm.
    const double dyFooter = (size.height() - units(margins.bottom())) -
                            (sheet.size.height() - units(sheet.margins.bottom()));
    for (TItem& item : sheet.aItems)
      item.rect.translate(dx, item.nBand == TReportBandKind::PageFooter ? dyFooter : dy);
    sheet.size = size;
    sheet.nOrientation = nOrientation;
    sheet.margins = margins;
  }
}

QString TSYS_PreparedReport::FileExtension() { return QStringLiteral("kzp"); }

void TSYS_PreparedReport::SaveToFile(const QString& sFile) const {
  QSaveFile file(sFile);
  if (!file.open(QIODevice::WriteOnly))
    CannotWrite(sFile);
  QDataStream s(&file);
  s.setVersion(nStreamVersion);
  // Raw bytes carry no length prefix, which lets LoadFromFile compare them directly from the file
  // before it sets up a stream.
  s.writeRawData(aMagic.constData(), int(aMagic.size()));
  s << nFormat << quint32(aSheets.size());
  for (const TSheet& sheet : aSheets) {
    s << sheet.size << qint32(sheet.nOrientation) << sheet.margins.left() << sheet.margins.top()
      << sheet.margins.right() << sheet.margins.bottom() << sheet.background << quint32(sheet.aItems.size());
    for (const TItem& item : sheet.aItems)
      Write(s, item);
  }
  s << quint32(aOutline.size());
  for (const TOutlineEntry& e : aOutline)
    s << e.sText << qint32(e.nLevel) << qint32(e.nSheet) << e.nTop;
  // The stream's status is tested first, so a write that failed along the way is never committed.
  if (s.status() != QDataStream::Ok || !file.commit())
    CannotWrite(sFile);
}

TSYS_PreparedReport TSYS_PreparedReport::LoadFromFile(const QString& sFile) {
  QFile file(sFile);
  if (!file.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá otvoriť: %2").arg(sFile, file.errorString()));
  if (file.read(aMagic.size()) != aMagic)
    NotPrepared(sFile);
  QDataStream s(&file);
  s.setVersion(nStreamVersion);
  quint32 nVersion = 0;
  s >> nVersion;
  if (nVersion != nFormat)
    throw EKolmar(QStringLiteral("Súbor \"%1\" je pripravená zostava inej verzie programu (formát %2) !")
                      .arg(sFile)
                      .arg(nVersion));
  TSYS_PreparedReport report;
  report.aSheets.resize(ReadCount(s));
  for (TSheet& sheet : report.aSheets) {
    qint32 nOrientation = 0;
    double l = 0, t = 0, r = 0, b = 0;
    s >> sheet.size;
    // The size is checked only when it was read whole and is not negative; other cases are left to
    // the corruption test after the objects.
    if (s.status() == QDataStream::Ok && sheet.size.isValid())
      CheckSheetSize(sheet.size);
    s >> nOrientation >> l >> t >> r >> b >> sheet.background;
    // Any stored value other than Landscape is taken as Portrait.
    sheet.nOrientation = nOrientation == QPageLayout::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    sheet.margins = QMarginsF(l, t, r, b);
    sheet.aItems.resize(ReadCount(s));
    for (TItem& item : sheet.aItems)
      Read(s, item);
    if (!sheet.size.isValid() || sheet.size.isEmpty())
      s.setStatus(QDataStream::ReadCorruptData);
  }
  report.aOutline.resize(ReadCount(s));
  for (TOutlineEntry& e : report.aOutline) {
    qint32 nLevel = 0, nSheet = 0;
    s >> e.sText >> nLevel >> nSheet >> e.nTop;
    e.nLevel = nLevel;
    e.nSheet = nSheet;
    // An entry must point to a loaded sheet: with three sheets, 0 to 2 are accepted. This relies
    // on the sheets being read before the outline.
    if (nSheet < 0 || nSheet >= report.PageCount() || nLevel < 0)
      s.setStatus(QDataStream::ReadCorruptData);
  }
  // All damage noted along the way is decided here. Bytes left after the outline also refuse the
  // file, as does a report without sheets.
  if (s.status() != QDataStream::Ok || !s.atEnd() || report.aSheets.empty())
    NotPrepared(sFile);
  return report;
}

// Builds a report of one sheet exactly as large as the object and renders that. The work is done
// on a copy moved to the corner with its frame switched off, so the caller's item keeps its place
// and frame. An object of 96 x 96 units at 300 dpi gives 300 x 300 pixels.
QImage TSYS_PreparedReport::ItemImage(const TItem& item, int nDpi) {
  TSYS_PreparedReport one;
  TSheet sheet;
  sheet.size = item.rect.size();
  TItem moved = item;
  moved.rect.moveTopLeft(QPointF(0, 0));
  moved.nFrame = 0;
  sheet.aItems.push_back(moved);
  one.aSheets.push_back(std::move(sheet));
  return one.Render(0, nDpi);
}

QString TSYS_PreparedReport::TextDump() const {
  QString s;
  for (std::size_t i = 0; i < aSheets.size(); ++i) {
    // Pages are numbered from 1 here, unlike the sheet index that Render takes.
    const QString sPage = QString::number(i + 1);
    if (!aSheets[i].background.isNull())
      s += sPage + QStringLiteral("\t(pozadie)\n");
    // Rich text is reduced to its plain text, and line breaks become spaces so that an object's
    // text does not spread over several lines.
    for (const TItem& item : aSheets[i].aItems)
      s += QStringLiteral("%1\t%2\t%3,%4,%5,%6\t%7\n")
               .arg(sPage, item.sName)
               .arg(qRound(item.rect.left()))
               .arg(qRound(item.rect.top()))
               .arg(qRound(item.rect.width()))
               .arg(qRound(item.rect.height()))
               .arg(QString(item.nKind == TReportObjectKind::RichText
                                ? QTextDocumentFragment::fromHtml(item.sText).toPlainText()
                                : item.sText)
                        .replace(QLatin1Char('\n'), QLatin1Char(' ')));
  }
  return s;
}
