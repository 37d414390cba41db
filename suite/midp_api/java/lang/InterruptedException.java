// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public class InterruptedException extends Exception {
    public InterruptedException() {
    }

    public InterruptedException(String message) {
    }
}
