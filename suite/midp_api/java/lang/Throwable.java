// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public class Throwable {
    public Throwable() {
    }

    public Throwable(String message) {
    }

    public String getMessage() {
        throw new RuntimeException();
    }

    public String toString() {
        throw new RuntimeException();
    }

    public void printStackTrace() {
        throw new RuntimeException();
    }
}
