#pragma once

#include <QString>

namespace Kestrom {

/// What the server's status document has to tell, as markup. An empty text means nothing to show.
struct ServerStatus {
    /// A fault in the document is logged, and ends the reading with what has been read.
    static ServerStatus Read(const QByteArray& parDocument);

    QString notices;
    QString maintenance;
};

} // namespace Kestrom
