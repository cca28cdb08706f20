#pragma once
// The share lists behind SupFsys's network paths: the shares a server lists over SMB
// (libsmbclient, anonymous), this machine's own server as any other; the folders of this
// machine's shares, which the server does not tell, from its Samba configuration; and whether
// a server name names this machine.

#include <QString>
#include <cstdint>
#include <vector>

namespace zv::unc {

// One share. The type is the platform's share type: 0 disk, 1 print queue, 2 device, 3 IPC,
// with 0x80000000 added for the special administrative shares.
struct ShareRecord {
    QString name;
    uint32_t type = 0;
    QString remark;
    QString path; // the folder it shares; "" when the server does not say
};

// The type text of a share type: 0 "HD", 1 "PRT", 2 "DEV", 3 and exactly 0x80000000 "IPC",
// any other value "?".
QString shareTypeText(uint32_t type);

// The shares a Samba configuration file defines, in the order of their sections: every
// section but [global], [homes] and [printers] that has a path (type 1 when printable, else
// 0), then "IPC$" (type 3). A section given twice is one share, its later settings winning.
// Parameter names are compared as Samba does (case and blanks do not matter); "\" at the end
// of a line continues it. False, and no shares, when the file cannot be read.
bool configShares(const QString& configFile, std::vector<ShareRecord>& shares);

// A server text split into its host and its port ("" when it gives none): "name",
// "name:port", "[address]:port" or a bare IPv6 address, with "//" or "\\" before it and a separator
// after it dropped.
void splitServer(const QString& server, QString& host, QString& port);

// Whether host names this machine: its computer name or its host name (without regard to
// case), "localhost" (or a name under it), a loopback address or an address of one of its
// network interfaces.
bool isThisMachine(const QString& host, const QString& computerName);

// The shares that server lists ("name", "name:port", "//name" or "\\name"), asked anonymously
// through libsmbclient in a child process that is ended after timeoutMs at the latest. False,
// and no shares, when the server cannot be asked (a name with characters no host name has
// included), does not answer in time or refuses.
bool serverShares(const QString& server, int timeoutMs, std::vector<ShareRecord>& shares);

} // namespace zv::unc
