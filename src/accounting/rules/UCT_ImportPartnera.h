#pragma once
#include <QHash>
#include <QList>
#include <QString>

// One PARTNER element of an imported document: the text of each child element by
// the element's name (REFER, NAZOV, ICO, ...).
using TPartnerElement = QHash<QString, QString>;

// The partner of an imported document, from the first of its PARTNER elements:
// found by its external ID (the element REFER), then by ICO, IČ DPH and DIČ (each
// only when given), and updated with the element's values, or created in the
// partners' folder when none matches. Values are cut to their columns' widths and
// trimmed; an external ID longer than its column refuses the partner. The save
// runs the partner record's checks and nests into the caller's transaction. The
// partner's record number; 0 after a reported failure (an empty list, a missing
// child element, a refused save).
int ImportPartner(const QList<TPartnerElement>& aPartner);
