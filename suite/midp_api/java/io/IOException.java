// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.io;

public class IOException extends Exception {
    public IOException() {
    }

    public IOException(String message) {
    }
}
