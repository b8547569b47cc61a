#!/bin/sh
# Prints a TCP port on loopback that nothing listens on now (perl-base is on every Debian).
exec perl -MIO::Socket::INET -e 'print IO::Socket::INET->new(Listen => 1, LocalAddr => "127.0.0.1", LocalPort => 0)->sockport, "\n"'
