#!/bin/sh
# Makes the test certificates of the TLS tests (run from this folder; the
# results are checked in, valid until 2126):
#   ca.pem                   the test authority the tests trust through configuration
#   server.pem/.key          127.0.0.1 and localhost, signed by ca.pem
#   wrong-name.pem/.key      wrong.example only, signed by ca.pem
#   self-signed.pem/.key     127.0.0.1, signed by itself (never trusted)
set -e
days=36500
openssl req -x509 -newkey rsa:2048 -nodes -days $days -subj "/CN=Dictionary Test CA" \
    -keyout ca.key -out ca.pem -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign"
leaf() { # name subject-alt-names
    openssl req -newkey rsa:2048 -nodes -subj "/CN=$1" -keyout "$1.key" -out "$1.csr"
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$2" > "$1.ext"
    openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -days $days \
        -extfile "$1.ext" -out "$1.pem"
    rm "$1.csr" "$1.ext"
}
leaf server "IP:127.0.0.1,DNS:localhost"
leaf wrong-name "DNS:wrong.example"
openssl req -x509 -newkey rsa:2048 -nodes -days $days -subj "/CN=127.0.0.1" \
    -keyout self-signed.key -out self-signed.pem -addext "subjectAltName=IP:127.0.0.1"
rm -f ca.key ca.srl
