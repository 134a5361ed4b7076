#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// A small fillable PDF form (an AcroForm) of one page, written byte by byte as an
// official form is laid out: a text field for each name, a name with "." being a
// field under the node of its first part ("1.Strana"), as the official forms keep
// their pages' fields.
QByteArray AcroFormPdf(const QStringList& aPolia);
// The text fields of a PDF form as Poppler reads them: fully qualified name and
// text, in the order of the page's fields.
QList<std::pair<QString, QString>> PolaPdf(const QString& sSubor);
