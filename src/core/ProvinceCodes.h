#pragma once

#include <QStringList>

namespace brisvola {

// The 112 province codes of the drop-downs of the issuer, the customer of a quote and the regular
// customer's residence, in their order.
const QStringList &provinceCodes();

} // namespace brisvola
