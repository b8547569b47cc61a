#!/bin/sh
# Prints a TCP port that nothing listens on now, on any address (perl-base is on every Debian).
# It is drawn below the range the system hands out for port 0 and for outgoing connections
# (32768 and up on Linux, 49152 and up on Windows), so that no other test's socket takes it
# between now and the moment the program binds it.
exec perl -MIO::Socket::INET -e '
for (1 .. 200) {
    my $port = 20000 + int(rand(12000));
    IO::Socket::INET->new(Listen => 1, LocalAddr => "0.0.0.0", LocalPort => $port, ReuseAddr => 1) or next;
    print "$port\n";
    exit 0;
}
exit 1;'
